/*
 * Turns presses on the editor's labels into calls on the editor, picking the call by the label's
 * object name. Clicks and hovering merely change how a label looks. Where the screen has to
 * change, the event goes on to the service's actionListener, in some cases after the label has
 * been renamed to tell it where to go.
 */
#include "layout/menu/ProfileListener.h"

#include "layout/gui/MouseLooks.h"
#include "layout/items/gLabel.h"
#include "layout/menu/Profile.h"
#include "services/AppService.h"
#include "util/console/Console.h"

namespace menu {

// Runs while the editor is still being constructed, so it may keep the reference but must not call
// through it.
ProfileListener::ProfileListener(services::AppService& service, Profile& editor)
    : service_(service), editor_(editor) {}

void ProfileListener::clicked(const gui::MouseEvent& e) {
    gui::setMouseState(service_, e, "on");
}

void ProfileListener::entered(const gui::MouseEvent& e) {
    gui::setMouseState(service_, e, "on");
}

void ProfileListener::exited(const gui::MouseEvent& e) {
    gui::setMouseState(service_, e, "off");
}

void ProfileListener::pressed(const gui::MouseEvent& e) {
    gui::setMouseState(service_, e, "down");
    // An exception from an action is logged and stops here, so it does not travel on into Qt's
    // event handling. The steps after the failed call, navigation included, are skipped.
    try {
        act(e);
    } catch (const std::exception& ex) {
        console::err(QStringLiteral("Profile action failed: ") + QString::fromUtf8(ex.what()));
    }
}

void ProfileListener::act(const gui::MouseEvent& e) {
    auto* label = qobject_cast<items::gLabel*>(e.source);
    if (!label)
        return;
    const QString name = label->objectName();
    if (name == QLatin1String("SOUND") || name == QLatin1String("EFFECT") ||
        name == QLatin1String("TIMED") || name == QLatin1String("MISTAKES")) {
        editor_.toggleSwitch(name);
    } else if (name.startsWith(QLatin1String("GEN_"))) {
        // "GEN_2" without its first four characters is "2", so doll 2 is chosen.
        editor_.chooseDoll(name.mid(4).toInt());
    } else if (name.startsWith(QLatin1String("LOGIN"))) {
        // After a refused save the event is not passed on, and the editor stays open with its
        // dialog.
        if (editor_.save() && service_.actionListener)
            service_.actionListener->released(e);
    } else if (name.startsWith(QLatin1String("DELETE"))) {
        editor_.askDelete();
    } else if (name == QLatin1String("EXPORT")) {
        editor_.exportPlayer();
    } else if (name == QLatin1String("IMPORT")) {
        if (editor_.importPlayer())
            showAgain(e, label);
    } else if (name == QLatin1String("REPLACE")) {
        if (editor_.replace())
            showAgain(e, label);
    } else if (name == QLatin1String("YES")) {
        // Deleting comes before renaming: if it throws, the label is still called YES and can be
        // pressed again.
        editor_.deleteProfile();
        label->setObjectName(QStringLiteral("PROFILES"));
        if (service_.actionListener)
            service_.actionListener->released(e);
    } else if (name == QLatin1String("NO") || name == QLatin1String("CLOSE")) {
        editor_.hideDialogs();
    }
}

// For slot 3 the label becomes "PLAYER3", the name that slot's entry has in the Profiles list, so
// the navigation gets the same request as from there.
void ProfileListener::showAgain(const gui::MouseEvent& e, items::gLabel* label) {
    // The slot now holds the player read in: its editor is built again to show them.
    label->setObjectName(QStringLiteral("PLAYER%1").arg(editor_.slot()));
    if (service_.actionListener)
        service_.actionListener->released(e);
}

} // namespace menu
