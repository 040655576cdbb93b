#pragma once

#include <QCursor>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <functional>
#include <vector>

namespace gui {

// Lets the player drag widgets with the mouse: press on a registered widget, drag, and
// the destination (the widget itself, a given widget, or its nearest ancestor that
// passes a test) follows, snapped to a grid.
class ComponentMover : public QObject {
    Q_OBJECT
public:
    using DestinationTest = std::function<bool(QWidget*)>;

    ComponentMover();
    ComponentMover(DestinationTest destinationClass, const std::vector<QWidget*>& components);
    ComponentMover(QWidget* destination, const std::vector<QWidget*>& components);

    void attachComponents(const std::vector<QWidget*>& components);
    void detachComponents(const std::vector<QWidget*>& components);

    QMargins dragInsets() const { return insets_; }
    void setDragInsets(const QMargins& insets) { insets_ = insets; }
    QSize snapSize() const { return snap_; }
    void setSnapSize(const QSize& snap);
    bool isChangeCursor() const { return changeCursor_; }
    void setChangeCursor(bool change) { changeCursor_ = change; }

    // The snap rule on one axis, for a drag of d pixels.
    static int snapped(int d, int snap);

    // Mouse steps, in global (screen) coordinates; the event filter calls these.
    bool press(QWidget* source, const QPoint& local, const QPoint& global);
    void drag(const QPoint& global);
    void release();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* findDestination(QWidget* source) const;

    QPointer<QWidget> fixedDestination_;
    DestinationTest destinationClass_;
    QMargins insets_{0, 0, 0, 0};
    QSize snap_{1, 1};
    bool changeCursor_ = true;

    QPointer<QWidget> source_;
    QPointer<QWidget> destination_;
    QPoint pressed_;
    QPoint location_;
    QCursor originalCursor_;
    bool hadCursor_ = false;
    bool dragging_ = false;
};

} // namespace gui
