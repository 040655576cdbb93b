/*
 * Gives assistive technology its view of a gLabel. Once install() has registered the factory, Qt
 * gets an interface here for a label, and the role, state and actions it reports all turn on
 * whether the label has a listener at that moment. Nothing is cached, so a label that gains or
 * loses its listener changes from picture or caption to button and back.
 */
#include "layout/items/LabelAccessible.h"

#include "layout/items/gLabel.h"
#include "layout/items/gPanel.h"
#include "services/AppService.h"

namespace items {
namespace {

QAccessibleInterface* labelInterface(const QString& className, QObject* object) {
    // Qt asks again with the name of each base class, so only the exact name is answered; null
    // leaves other classes to other factories.
    if (className != QLatin1String(gLabel::staticMetaObject.className()))
        return nullptr;
    auto* label = qobject_cast<gLabel*>(object);
    return label ? new LabelAccessible(label) : nullptr;
}

// The panel a label lies on knows the player's language.
const gPanel* panelOf(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (const auto* panel = qobject_cast<const gPanel*>(p))
            return panel;
    return nullptr;
}

} // namespace

LabelAccessible::LabelAccessible(gLabel* label) : QAccessibleWidget(label) {}

void LabelAccessible::install() {
    QAccessible::installFactory(labelInterface);
}

gLabel* LabelAccessible::label() const {
    return static_cast<gLabel*>(widget());
}

bool LabelAccessible::isButton() const {
    return label()->listener() != nullptr;
}

QString LabelAccessible::name() const {
    const QString given = widget()->accessibleName();
    if (!given.isEmpty())
        return given;
    const gLabel* l = label();
    const gPanel* panel = panelOf(l);
    // With no spoken name, or on no panel to translate it, the drawn text serves, its line breaks
    // and runs of spaces made single spaces.
    if (l->spokenNameId().isEmpty() || !panel)
        return l->text().simplified();
    const QString word = panel->service().getText(l->spokenNameId());
    // A word "Level" with the detail "12" is read as "Level 12".
    return l->spokenDetail().isEmpty() ? word : word + QLatin1Char(' ') + l->spokenDetail();
}

QString LabelAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? name() : QAccessibleWidget::text(t);
}

QAccessible::Role LabelAccessible::role() const {
    if (isButton())
        return QAccessible::Button;
    return label()->text().isEmpty() ? QAccessible::Graphic : QAccessible::StaticText;
}

QAccessible::State LabelAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    if (isButton()) {
        // The keyboard's focus on a label is its own flag, not Qt's focus, so the base class
        // cannot report it.
        s.focusable = true;
        s.focused = label()->hasKeyFocus();
    }
    return s;
}

QStringList LabelAccessible::actionNames() const {
    return isButton() ? QStringList{pressAction()} : QAccessibleWidget::actionNames();
}

void LabelAccessible::doAction(const QString& actionName) {
    if (isButton() && actionName == pressAction())
        label()->click();
    else
        QAccessibleWidget::doAction(actionName);
}

} // namespace items
