#pragma once

#include "layout/items/gPanel.h"
#include "layout/menu/BookListener.h"

namespace items {
class gDialog;
class gLabel;
} // namespace items

namespace menu {

class DamagedNote;
class StoreNote;

// The title screen: the way into the game, the exit, the two display settings and the
// language.
class Book : public items::gPanel {
    Q_OBJECT
public:
    explicit Book(services::AppService& service);

    void showExitDialog(bool visible);
    items::gDialog* exitDialog() const { return exitDialog_; }
    // The card telling of a damaged progress file, null when there is none to tell.
    DamagedNote* damagedNote() const { return damagedNote_; }
    void closeDamagedNote();
    // The card telling that the store could not be opened, null when it was.
    StoreNote* storeNote() const { return storeNote_; }
    // The player chose to play without saving: the card goes, the way in comes.
    void playWithoutSaving();

private:
    // The full-screen layout sits lower; a window loses the height of its frame.
    int y(int fullScreenY, int windowY) const;
    void addSetting(const QString& action, bool on, int boxY, int captionY, const QString& textId);
    void addLanguages();
    // A box showing on or off and its caption, both acting as the switch; the box.
    items::gLabel* addSwitch(const QString& action, bool on, int boxX, int boxY, int captionY,
                             const QString& caption, int captionWidth);

    BookListener listener_;
    items::gDialog* exitDialog_;
    DamagedNote* damagedNote_ = nullptr;
    StoreNote* storeNote_ = nullptr;
    QWidget* enter_ = nullptr;
};

} // namespace menu
