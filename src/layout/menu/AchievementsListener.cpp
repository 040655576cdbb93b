/*
 * Translates pointer events on the achievements page into calls on its screen: entering a label
 * describes it, leaving restores the default text, and a click shows or hides the boss card. The
 * label's object name is the only link between the two, serving both as text id and as source of
 * the card's key.
 */
#include "layout/menu/AchievementsListener.h"

#include "layout/gui/MouseLooks.h"
#include "layout/items/gLabel.h"
#include "layout/menu/Achievements.h"
#include "services/AppService.h"
#include "util/console/Console.h"

namespace menu {
namespace {

const QString kPrefix = QStringLiteral("ACHIEVEMENT");

// The achievement label an event comes from, or null.
items::gLabel* achievementLabel(const gui::MouseEvent& e) {
    // The cast yields null for a source that is no gLabel, so callers need only one check.
    auto* label = qobject_cast<items::gLabel*>(e.source);
    return label && label->objectName().startsWith(kPrefix) ? label : nullptr;
}

// Only the labels show pointer looks; the page itself keeps its cursor.
void setLabelCursor(const gui::MouseEvent& e, const QCursor& cursor) {
    if (auto* label = qobject_cast<items::gLabel*>(e.source))
        label->setCursor(cursor);
}

} // namespace

AchievementsListener::AchievementsListener(services::AppService& service, Achievements& screen)
    : service_(service), screen_(screen) {}

void AchievementsListener::entered(const gui::MouseEvent& e) {
    gui::setMouseState(service_, e, "on");
    if (items::gLabel* label = achievementLabel(e)) {
        label->setCursor(service_.getHoverCursor());
        // The name in lower case is the text id: "ACHIEVEMENT7" reads "achievement7".
        screen_.describe(label->objectName().toLower());
    }
}

void AchievementsListener::exited(const gui::MouseEvent& e) {
    gui::setMouseState(service_, e, "off");
    setLabelCursor(e, service_.getDefaultCursor());
    screen_.describe(QStringLiteral("achievement0"));
}

void AchievementsListener::clicked(const gui::MouseEvent& e) {
    setLabelCursor(e, service_.getHoverCursor());
    try {
        // What follows the prefix is the card's key, so "ACHIEVEMENT12" asks for "12".
        if (items::gLabel* label = achievementLabel(e))
            screen_.showCard(label->objectName().mid(kPrefix.size()).trimmed());
        else
            screen_.hideCard();
    } catch (const std::exception& ex) {
        // Puts away a card that may be half filled; the exception stops here because Qt's event
        // dispatch does not support exceptions passing through it.
        screen_.hideCard();
        console::err(QStringLiteral("Boss card failed: ") + QString::fromUtf8(ex.what()));
    }
}

void AchievementsListener::pressed(const gui::MouseEvent& e) {
    setLabelCursor(e, service_.getDownCursor());
}

void AchievementsListener::released(const gui::MouseEvent& e) {
    setLabelCursor(e, service_.getHoverCursor());
}

} // namespace menu
