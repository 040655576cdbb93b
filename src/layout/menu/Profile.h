#pragma once

#include "app/Player.h"
#include "layout/items/gPanel.h"
#include "layout/menu/ProfileListener.h"
#include "services/PlayerRecord.h"

#include <optional>
#include <random>

namespace items {
class gDialog;
class gLabel;
class gTextFld;
} // namespace items

namespace menu {

// The editor of one profile slot: nickname, doll, the four switches, save and delete.
class Profile : public items::gPanel {
    Q_OBJECT
public:
    Profile(int slot, services::AppService& service);

    // The editor's operations, driven by its listener.
    void toggleSwitch(const QString& action);
    void chooseDoll(int doll);
    // Stores the slot and makes it the current player; false when the name is refused.
    bool save();
    void askDelete();
    void deleteProfile();
    void hideDialogs();

    // The player to a file, and one from a file into this free slot. Both ask for the
    // file first; a refused file, or a failure, is told in a dialog. importPlayer() and
    // replace() answer whether a player was stored here: the screen is then rebuilt.
    void exportPlayer();
    bool importPlayer();
    // The answer YES to "a player of this name is already here": the one of the file
    // takes this slot and the namesake's slot is freed.
    bool replace();

    // The name as it will be stored: apostrophes are dropped.
    static QString storedName(const QString& typed);

    items::gTextFld* nameField() const { return field_; }
    items::gLabel* nameLabel() const { return nameLabel_; }
    items::gLabel* dollLabel() const { return dollLabel_; }
    items::gDialog* deleteDialog() const { return deleteDialog_; }
    items::gDialog* profileDialog() const { return profileDialog_; }
    items::gDialog* nicknameDialog() const { return nicknameDialog_; }
    items::gDialog* noticeDialog() const { return noticeDialog_; }
    items::gDialog* replaceDialog() const { return replaceDialog_; }
    items::gLabel* transferButton() const { return transferButton_; }
    int doll() const { return doll_; }
    int slot() const { return id_; }

protected:
    // The field takes the keys as the editor opens: its caret shows where to type.
    void showEvent(QShowEvent* e) override;

private:
    static app::Player readSlot(services::AppService& s, int slot);
    items::gDialog* addDialog(const QString& textId, bool twoButtons);
    void addGuide();
    void addNameField();
    void addGenderButtons();
    void addSwitches();
    void addSwitch(const QString& action, const QString& textId, int y);
    int& switchValue(const QString& action);
    void showSwitch(const QString& action);
    void applySound();
    void showDialog(items::gDialog* dialog);
    void tell(const QString& textId);
    bool storeImported(int replacedSlot);

    ProfileListener listener_;
    app::Player player_;
    int sound_;
    int effect_;
    int timed_;
    int mistakes_;
    int id_;
    int doll_;
    std::mt19937 random_; // the guide's bird

    items::gDialog* deleteDialog_ = nullptr;
    items::gDialog* profileDialog_ = nullptr;
    items::gDialog* nicknameDialog_ = nullptr;
    items::gDialog* noticeDialog_ = nullptr;
    items::gDialog* replaceDialog_ = nullptr;
    items::gLabel* nameLabel_ = nullptr;
    items::gLabel* dollLabel_ = nullptr;
    items::gLabel* male_ = nullptr;
    items::gLabel* female_ = nullptr;
    items::gTextFld* field_ = nullptr;
    items::gLabel* deleteButton_ = nullptr;
    items::gLabel* transferButton_ = nullptr;
    // A player read from a file, waiting for the answer about its namesake.
    std::optional<services::PlayerRecord> imported_;
    int namesakeSlot_ = 0;
    QMap<QString, items::gLabel*> switches_;
};

} // namespace menu
