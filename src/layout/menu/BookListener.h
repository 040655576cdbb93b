#pragma once

#include "layout/items/MouseListener.h"

namespace services {
class AppService;
}

namespace menu {

class Book;

// The title screen acts on press, not on release; what it does not handle itself it
// passes to the navigation as if the label had been released there.
class BookListener : public items::MouseListener {
public:
    BookListener(services::AppService& service, Book& book);

    void clicked(const items::MouseEvent& e) override;
    void entered(const items::MouseEvent& e) override;
    void exited(const items::MouseEvent& e) override;
    void pressed(const items::MouseEvent& e) override;

private:
    void act(const items::MouseEvent& e);

    services::AppService& service_;
    Book& book_;
};

} // namespace menu
