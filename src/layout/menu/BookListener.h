#pragma once

#include "layout/gui/MouseListener.h"

namespace services {
class AppService;
}

namespace menu {

class Book;

// The title screen acts on press, not on release; what it does not handle itself it
// passes to the navigation as if the label had been released there.
class BookListener : public gui::MouseListener {
public:
    BookListener(services::AppService& service, Book& book);

    void clicked(const gui::MouseEvent& e) override;
    void entered(const gui::MouseEvent& e) override;
    void exited(const gui::MouseEvent& e) override;
    void pressed(const gui::MouseEvent& e) override;

private:
    void act(const gui::MouseEvent& e);

    services::AppService& service_;
    Book& book_;
};

} // namespace menu
