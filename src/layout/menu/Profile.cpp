/*
 * Builds the editor for one profile slot and carries out what its controls ask for. The
 * constructor copies the slot's player into members and lays out the page around five hidden
 * dialogs; presses come back through listener_, which calls the public operations. A chosen doll
 * and flipped switches stay in the members until save() checks the typed name and writes
 * everything together. Import takes one or two steps: importPlayer() reads a record and stores it
 * at once if no namesake is found, otherwise the record waits in imported_ until replace() takes
 * it up.
 */
#include "layout/menu/Profile.h"

#include "app/PlayerStore.h"
#include "layout/ScreenFactory.h"
#include "layout/items/gDialog.h"
#include "layout/items/gLabel.h"
#include "layout/items/gTextFld.h"
#include "layout/items/gTextZone.h"
#include "layout/menu/Avatar.h"
#include "layout/menu/Controls.h"
#include "layout/menu/PlayerFileDialog.h"
#include "rules/profile/Nickname.h"
#include "services/AppService.h"
#include "services/PlayerFile.h"
#include "util/console/Console.h"

namespace menu {
namespace {
layout::ScreenRegistration reg("Profile", [](const layout::ScreenArgs& a) {
    return new Profile(a.slot, *a.service);
});

// Marks a slot as free. The constructor compares the stored name with it to choose the free
// layout, and the name field empties itself when it still holds this text.
const QString kFreeName = QStringLiteral("?");

// The right page's settings block, spaced so that four switch rows fit between the
// nickname and the save button with room to spare.
constexpr int kSettingsY = 205;
// With four rows the switches start at 250, 296, 342 and 388. Each is 40 high, so the last ends at
// 428, 32 above the save button; a fifth row would run into it.
constexpr int kFirstSwitchY = 250;
constexpr int kSwitchStep = 46;
constexpr int kSaveY = 460;
// The file button under the save button: export for a player, import for a free slot.
constexpr int kTransferY = kSaveY + 52;

// The underscore stands for off: "SOUND" gives "sound" when on and "sound_" when off.
QString switchPicture(const QString& action, int on) {
    return on ? action.toLower() : action.toLower() + QLatin1Char('_');
}

} // namespace

// Members are initialised in the order the header declares them, so player_ has to stay declared
// before the switches, id_ and doll_, which copy from it. listener_ receives *this while the
// editor is still unfinished and just keeps the reference.
Profile::Profile(int slot, services::AppService& s)
    : gPanel(s), listener_(s, *this), player_(readSlot(s, slot)), sound_(player_.switches.music),
      effect_(player_.switches.effects), timed_(player_.switches.timed),
      mistakes_(player_.switches.mistakes), id_(player_.id), doll_(player_.doll),
      random_(s.seed()) {
    Controls::paintMenuBackground(*this);
    // Settled once, from the name as read. A free slot gets the gender buttons, import instead of
    // export, no visible delete button, and the back button further left, at 440 instead of 560.
    const bool free = player_.name == kFreeName;

    // What is added later lies beneath what is already there, so the dialogs are added ahead of
    // the page's labels and buttons.
    deleteDialog_ = addDialog(QStringLiteral("confirm.delete"), true);
    profileDialog_ = addDialog(QStringLiteral("confirm.profile"), false);
    nicknameDialog_ = addDialog(QStringLiteral("confirm.nickname"), false);
    noticeDialog_ = addDialog(QStringLiteral("transfer.saved"), false);
    replaceDialog_ = addDialog(QStringLiteral("transfer.replace"), true);
    // What a file dialog brings back takes up to three lines, above the buttons.
    for (items::gDialog* dialog : {noticeDialog_, replaceDialog_})
        dialog->message()->setGeometry(10, 8, 480, 78);
    // Its YES is not the delete dialog's.
    if (auto* yes = replaceDialog_->findChild<items::gLabel*>(QStringLiteral("YES")))
        yes->setObjectName(QStringLiteral("REPLACE"));
    if (!player_.current)
        addGuide();
    nameLabel_ =
        add(Controls::caption(player_.name, s.font(22), s.red), s.x0 + 266, s.y0 + 100, 250, 50);
    dollLabel_ = Avatar::addTo(*this, player_);
    // Has to come after the dialogs and dollLabel_ are made: addGenderButtons() ends in
    // chooseDoll(), which hides the dialogs and sets the icon of dollLabel_ without a null check.
    if (free)
        addGenderButtons();
    add(Controls::caption(s.getText(QStringLiteral("menu.nickname")), s.font(16), s.darkRed),
        s.x0 + 576, s.y0 + 122, 210, 37);
    addNameField();
    addSwitches();
    // The slot number rides in the object name, "LOGIN3" for slot 3. The listener looks at the
    // prefix alone and hands the same event on once save() has succeeded.
    add(Controls::button(s, &listener_, QStringLiteral("LOGIN%1").arg(id_),
                         s.getText(QStringLiteral("menu.save"))),
        s.x0 + 585, s.y0 + kSaveY, 190, 45);
    transferButton_ = Controls::button(
        s, &listener_, free ? QStringLiteral("IMPORT") : QStringLiteral("EXPORT"),
        s.getText(free ? QStringLiteral("transfer.import") : QStringLiteral("transfer.export")));
    add(transferButton_, s.x0 + 585, s.y0 + kTransferY, 190, 45);
    // Made for a free slot too, though hidden there, because save() shows it without asking
    // whether it exists.
    deleteButton_ = Controls::button(s, &listener_, QStringLiteral("DELETE%1").arg(id_),
                                     s.getText(QStringLiteral("menu.delete")), 16, Qt::AlignRight);
    deleteButton_->setVisible(!free);
    add(deleteButton_, s.x0 + 320, s.y0 + 575, 190, 45);
    // Wired to the service's actionListener instead of listener_, so going back does not pass
    // through save().
    add(Controls::button(s, s.actionListener, QStringLiteral("PROFILES"),
                         s.getText(QStringLiteral("menu.back2"))),
        s.x0 + (free ? 440 : 560), s.y0 + 575, 190, 45);
}

// Static because it runs in the initialiser list, before player_ exists. A failed read is logged
// and answered with a blank player that carries the requested slot number, so id_ stays right and
// the rest of the constructor needs no error path.
app::Player Profile::readSlot(services::AppService& s, int slot) {
    try {
        return app::PlayerStore::inSlot(s, slot);
    } catch (const std::exception& e) {
        // A slot the database does not hold opens as a free one.
        console::err(QStringLiteral("Profile %1 not readable: ").arg(slot) +
                     QString::fromUtf8(e.what()));
        app::Player blank;
        blank.id = slot;
        blank.name = kFreeName;
        blank.doll = 1;
        return blank;
    }
}

// Every dialog made here shares one place and one listener, and starts hidden. showDialog() is the
// way to open one, since it closes the others first.
items::gDialog* Profile::addDialog(const QString& textId, bool twoButtons) {
    services::AppService& s = service();
    auto* dialog = new items::gDialog(s, s.getText(textId), twoButtons, &listener_);
    dialog->hide();
    return add(dialog, 270, 290, 500, 150);
}

void Profile::addGuide() {
    services::AppService& s = service();
    Controls::addGuide(*this, QStringLiteral("help3"), random_);
    struct Pointer {
        const char* picture;
        int x;
        int y;
    };
    // The positions follow the controls they point at: the name field at x 591, the switch column
    // at x 570, and the two gender buttons, which end at y 470. Moving one of those means moving
    // its pointer.
    const Pointer pointers[] = {{"point_right", 545, 153},
                                {"point_bottom", 570, kSettingsY + 5},
                                {"point_top", 293, 480},
                                {"point_top", 441, 480}};
    for (const Pointer& p : pointers)
        add(Controls::picture(s, QString::fromLatin1(p.picture)), s.x0 + p.x, s.y0 + p.y, 36, 35);
}

void Profile::addNameField() {
    services::AppService& s = service();
    field_ = add(new items::gTextFld(10, player_.name, s.font(18), s.darkRed), s.x0 + 591,
                 s.y0 + 157, 180, 30);
    field_->setMenuTexts(
        {s.getText(QStringLiteral("field.cut")), s.getText(QStringLiteral("field.copy")),
         s.getText(QStringLiteral("field.paste")), s.getText(QStringLiteral("field.selectall"))},
        s.font(16));
    // showEvent() gives the field the focus, so a free slot's "?" is cleared as the editor opens
    // and typing starts in an empty field. Any other name is left for editing.
    connect(field_, &items::gTextFld::focusGained, this, [this] {
        if (field_->text() == kFreeName)
            field_->clear();
    });
    // The label repeats the text as typed, apostrophes included; they are dropped later, through
    // storedName().
    connect(field_, &items::gTextFld::keyReleased, this,
            [this] { nameLabel_->setText(field_->text()); });
}

void Profile::showEvent(QShowEvent* e) {
    gPanel::showEvent(e);
    field_->setFocus(Qt::OtherFocusReason);
}

void Profile::addGenderButtons() {
    services::AppService& s = service();
    male_ = add(new items::gLabel(QStringLiteral("GEN_1"), &listener_, std::nullopt), s.x0 + 286,
                s.y0 + 410, 60, 60);
    male_->setSpokenName(QStringLiteral("lbl.boy"));
    female_ = add(new items::gLabel(QStringLiteral("GEN_2"), &listener_, std::nullopt), s.x0 + 428,
                  s.y0 + 410, 60, 60);
    female_->setSpokenName(QStringLiteral("lbl.girl"));
    // chooseDoll() ignores anything but 1 and 2, which would leave both buttons without an icon,
    // so another stored value such as 0 is turned into 1 first. The call comes last because it
    // sets the button icons only when both buttons exist.
    chooseDoll(doll_ == 2 ? 2 : 1);
}

void Profile::addSwitches() {
    services::AppService& s = service();
    add(Controls::caption(s.getText(QStringLiteral("menu.settings")), s.font(16), s.darkRed),
        s.x0 + 630, s.y0 + kSettingsY, 175, 37);
    // The action serves as object name, as key in switches_ and, in lower case, as picture name. A
    // new row also needs a branch in switchValue() and in ProfileListener::act().
    const struct {
        const char* action;
        const char* textId;
    } rows[] = {{"TIMED", "menu.timed"},
                {"SOUND", "menu.sound"},
                {"EFFECT", "menu.effect"},
                {"MISTAKES", "menu.mistakes"}};
    int y = s.y0 + kFirstSwitchY;
    for (const auto& row : rows) {
        addSwitch(QLatin1String(row.action), QLatin1String(row.textId), y);
        y += kSwitchStep;
    }
}

void Profile::addSwitch(const QString& action, const QString& textId, int y) {
    services::AppService& s = service();
    // The label must be in the map before showSwitch() runs, because that looks it up there by
    // action.
    switches_[action] =
        add(new items::gLabel(action, &listener_, std::nullopt), s.x0 + 570, y, 40, 40);
    switches_[action]->setSpokenName(textId);
    showSwitch(action);
    add(Controls::caption(s.getText(textId), s.font(16), s.darkRed, Qt::AlignLeft), s.x0 + 630, y,
        300, 36);
}

// Returns a reference so that toggleSwitch() can write straight into the member. An action that
// matches none of the three names ends at timed_, which is how "TIMED" is served.
int& Profile::switchValue(const QString& action) {
    if (action == QLatin1String("SOUND"))
        return sound_;
    if (action == QLatin1String("EFFECT"))
        return effect_;
    if (action == QLatin1String("MISTAKES"))
        return mistakes_;
    return timed_;
}

void Profile::showSwitch(const QString& action) {
    const auto icon = service().images.getIcon(switchPicture(action, switchValue(action)));
    switches_.value(action)->setIcons(icon, icon, QString());
}

// Any non-zero value counts as on and becomes 0; 0 becomes 1. Music and effects also reach the
// sound service at once, while the player's record is not written before save().
void Profile::toggleSwitch(const QString& action) {
    int& value = switchValue(action);
    value = value ? 0 : 1;
    showSwitch(action);
    if (action == QLatin1String("SOUND") || action == QLatin1String("EFFECT"))
        applySound();
}

void Profile::applySound() {
    // A track that will not play must not cost the player the settings or the save.
    try {
        service().sound.setSwitches(sound_, effect_);
    } catch (const std::exception& e) {
        console::err(QString::fromUtf8(e.what()));
    }
}

// 1 is the male doll, 2 the female one. Anything else is ignored, including the 0 that toInt()
// gives the listener when the digits in a label's name cannot be read.
void Profile::chooseDoll(int doll) {
    if (doll != 1 && doll != 2)
        return;
    hideDialogs();
    doll_ = doll;
    services::ImageService& images = service().images;
    // The two buttons exist only for a free slot; for a stored player the doll picture alone is
    // refreshed.
    if (male_ && female_) {
        // Here the underscore marks the chosen button, the reverse of switchPicture(), where it
        // means off.
        const auto maleIcon =
            images.getIcon(doll == 1 ? QStringLiteral("male_") : QStringLiteral("male"));
        const auto femaleIcon =
            images.getIcon(doll == 2 ? QStringLiteral("female_") : QStringLiteral("female"));
        male_->setIcons(maleIcon, maleIcon, QString());
        female_->setIcons(femaleIcon, femaleIcon, QString());
    }
    const auto dollIcon = images.getAvatarIcon(doll, Avatar::dollPicture(false));
    dollLabel_->setIcons(dollIcon, dollIcon, QString());
    update();
}

// remove() changes the string in place, so it works on a copy and the caller's text stays as
// typed.
QString Profile::storedName(const QString& typed) {
    return QString(typed).remove(QLatin1Char('\''));
}

// The checks run before anything is changed: first whether the name is valid, then whether another
// player has it. Each refusal opens its own dialog and returns false with the store and the sound
// service untouched.
bool Profile::save() {
    services::AppService& s = service();
    const QString typed = field_->text();
    // Compare what will be stored: a typed "'?'" would otherwise free the slot again,
    // and "O'Neil" would slip past an existing "ONeil".
    const QString name = storedName(typed);
    if (!profile::Nickname::valid(name)) {
        showDialog(profileDialog_);
        return false;
    }
    // The slot is read afresh, and a player who keeps their own name is not asked about at all,
    // since nameTaken() is consulted only for a name that differs from the stored one. A read that
    // throws is not caught here; it ends the save and is logged in ProfileListener::pressed().
    const QString current = app::PlayerStore::inSlot(s, id_).name;
    if (!profile::Nickname::same(name, current) && app::PlayerStore::nameTaken(s, name)) {
        showDialog(nicknameDialog_);
        return false;
    }
    hideDialogs();
    applySound();
    // The four values are matched by position: music, effects, timed, mistakes. Swapping two would
    // compile and store the wrong switches.
    app::PlayerStore::saveEdited(s, id_, typed, doll_,
                                 {sound_ != 0, effect_ != 0, timed_ != 0, mistakes_ != 0});
    deleteButton_->show();
    return true;
}

// Deletes nothing yet: YES in this dialog brings the listener to deleteProfile().
void Profile::askDelete() {
    showDialog(deleteDialog_);
}

void Profile::deleteProfile() {
    hideDialogs();
    app::PlayerStore::remove(service(), id_);
}

// A new dialog has to be listed here, or showDialog() would leave it open beneath the next one. A
// record waiting in imported_ is not dropped by hiding the question about it.
void Profile::hideDialogs() {
    deleteDialog_->hide();
    profileDialog_->hide();
    nicknameDialog_->hide();
    noticeDialog_->hide();
    replaceDialog_->hide();
}

// One dialog serves all transfer notices, so its text is replaced before each showing.
void Profile::tell(const QString& textId) {
    noticeDialog_->message()->setText(service().getText(textId));
    showDialog(noticeDialog_);
}

void Profile::exportPlayer() {
    hideDialogs();
    services::AppService& s = service();
    const QString path = PlayerFileDialog::choose(s, this, PlayerFileDialog::Purpose::Save,
                                                  PlayerFileDialog::suggestedName(player_.name));
    // An empty path means no file was chosen, so the method ends without a notice.
    if (path.isEmpty())
        return;
    try {
        // The record comes from the database, not from the editor, so changes not yet saved are
        // missing from the file. A failed read and a failed write both end in the same notice.
        services::PlayerFile::write(path, s.dao->getPlayer(id_));
        tell(QStringLiteral("transfer.saved"));
    } catch (const std::exception& e) {
        console::err(QStringLiteral("Player not saved: ") + QString::fromUtf8(e.what()));
        tell(QStringLiteral("transfer.notSaved"));
    }
}

bool Profile::importPlayer() {
    hideDialogs();
    services::AppService& s = service();
    const QString path =
        PlayerFileDialog::choose(s, this, PlayerFileDialog::Purpose::Open, QString());
    if (path.isEmpty())
        return false;
    try {
        const services::PlayerFile::Reading reading =
            services::PlayerFile::read(path, s.dao->getPlayerCatalogue());
        // A file can fail in two ways: read() reports a refusal with its own text for the player,
        // while an exception falls to the handler below with a general one.
        if (reading.refusal != services::PlayerFile::Refusal::None) {
            console::err(QStringLiteral("Player file refused: ") + path + QStringLiteral(": ") +
                         reading.why);
            tell(services::PlayerFile::refusalText(reading.refusal));
            return false;
        }
        // Kept in members because the answer to the question arrives with a later press, after
        // this method has returned.
        imported_ = reading.player;
        namesakeSlot_ = app::PlayerStore::namesake(s, imported_->name, id_);
    } catch (const std::exception& e) {
        console::err(QStringLiteral("Player not read: ") + QString::fromUtf8(e.what()));
        tell(QStringLiteral("transfer.notRead"));
        return false;
    }
    // 0 means no namesake, so the record is stored right away. With a namesake in slot 4, say, the
    // question is shown and the answer is false, as nothing has been stored so far.
    if (namesakeSlot_ == 0)
        return storeImported(0);
    replaceDialog_->message()->setText(
        s.getText(QStringLiteral("transfer.replace")).arg(imported_->name));
    showDialog(replaceDialog_);
    return false;
}

// With no record waiting, the left side is false and nothing is stored.
bool Profile::replace() {
    return imported_ && storeImported(namesakeSlot_);
}

// Needs a record in imported_; both callers see to that. replacedSlot is the namesake's slot, or 0
// when there is none.
bool Profile::storeImported(int replacedSlot) {
    hideDialogs();
    services::AppService& s = service();
    // The record is taken out and imported_ emptied before the store is called, so a failure
    // leaves nothing waiting and a second YES cannot store it again.
    const services::PlayerRecord player = *imported_;
    imported_.reset();
    try {
        app::PlayerStore::storeImported(s, player, id_, replacedSlot);
    } catch (const std::exception& e) {
        console::err(QStringLiteral("Player not stored: ") + QString::fromUtf8(e.what()));
        tell(QStringLiteral("transfer.notRead"));
        return false;
    }
    return true;
}

void Profile::showDialog(items::gDialog* dialog) {
    hideDialogs();
    dialog->show();
}

} // namespace menu
