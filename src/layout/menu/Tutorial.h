#pragma once

#include "layout/items/gPanel.h"
#include "layout/menu/TutorialListener.h"

#include <vector>

namespace menu {

// The help book: the general pages and a page for each game. Opened from a game's
// help panel it offers the way back to that kind of game.
class Tutorial : public items::gPanel {
    Q_OBJECT
public:
    // Six, or more when a game's help page lies beyond them.
    static int pages();

    // page 0 opens at the start; page n > 0 opens at the n-th page, from a game.
    Tutorial(int page, services::AppService& service);

    void previous();
    void next();
    int current() const { return current_; }
    QWidget* page(int index) const { return pages_[index]; }

private:
    // A page arrow at the foot of the book.
    void addArrow(const QString& action, const QString& picture, const QString& nameId, int x);
    void addReturnButton();
    QWidget* buildPage(int p);
    void showCurrent();

    TutorialListener listener_;
    int current_;
    int entryPage_;
    std::vector<QWidget*> pages_;
};

} // namespace menu
