#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace items {

class FocusRing;

// The keyboard's way round a screen: Tab and Shift+Tab move one focus between its
// buttons and its text field in reading order, wrapping round, and Enter or Space
// press the focused button. An open dialog keeps the focus among its own answers. The
// focus goes when the pointer enters another button, the player clicks into a text
// field, a dialog opens or the focused widget is hidden (its screen left, its dialog
// answered).
class TabFocus : public QObject {
    Q_OBJECT
public:
    enum class Direction { Forward, Backward };

    ~TabFocus() override;

    // Where the focus stops on a screen, in reading order: top to bottom, then left to
    // right along a row. A picture and its caption that do the same are one stop.
    static QList<QWidget*> stops(QWidget* screen);

    void move(QWidget* screen, Direction direction);
    // Presses the focused button of the screen as a click would; false when none holds
    // the focus (a focused text field keeps its keys).
    bool press(QWidget* screen);
    void clear();
    QWidget* current() const { return current_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focus(QWidget* stop, QWidget* screen);
    // Hears the pointer, the text fields and the dialogs of the screen.
    void watch(QWidget* screen);

    QPointer<QWidget> current_;
    QPointer<FocusRing> ring_;
};

} // namespace items
