#pragma once

#include <QAccessibleWidget>

namespace items {

class gLabel;

// What a screen reader learns of a label. One with a listener is a button, named by
// its spoken name in the player's language, read anew each time it is asked so that it
// follows the language, or else by its text; one without is a caption or a picture. A
// name given with setAccessibleName comes before both.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(gLabel* label);

    // From now on Qt asks this class for every label; once a run is enough.
    static void install();

    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    gLabel* label() const;
    bool isButton() const;
    QString name() const;
};

} // namespace items
