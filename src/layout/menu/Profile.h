#pragma once

#include "layout/items/gPanel.h"
#include "layout/menu/ProfileListener.h"
#include "services/DaoService.h"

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

    // The name as it will be stored: apostrophes are dropped.
    static QString storedName(const QString& typed);

    items::gTextFld* nameField() const { return field_; }
    items::gLabel* nameLabel() const { return nameLabel_; }
    items::gLabel* dollLabel() const { return dollLabel_; }
    items::gDialog* deleteDialog() const { return deleteDialog_; }
    items::gDialog* profileDialog() const { return profileDialog_; }
    items::gDialog* nicknameDialog() const { return nicknameDialog_; }
    int doll() const { return doll_; }

private:
    static services::ProfileMap readSlot(services::AppService& s, int slot);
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

    ProfileListener listener_;
    services::ProfileMap profile_;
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
    items::gLabel* nameLabel_ = nullptr;
    items::gLabel* dollLabel_ = nullptr;
    items::gLabel* male_ = nullptr;
    items::gLabel* female_ = nullptr;
    items::gTextFld* field_ = nullptr;
    items::gLabel* deleteButton_ = nullptr;
    QMap<QString, items::gLabel*> switches_;
};

} // namespace menu
