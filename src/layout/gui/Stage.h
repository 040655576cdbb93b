#pragma once

#include <QGraphicsView>
#include <QPointer>

class QGraphicsProxyWidget;

namespace gui {

// Holds the one 1024 x 768 screen and shows it scaled to fit the window, aspect kept,
// with black bars; mouse positions map back through the same scale.
class Stage : public QGraphicsView {
    Q_OBJECT
public:
    Stage(int width, int height, QWidget* parent = nullptr);

    // Shows screen; the previous one is taken out and deleted once its handlers return
    // (and a covered one with it).
    void setScreen(QWidget* screen);
    QWidget* screen() const { return screen_; }

    // Shows screen over the current one, which is kept, hidden, until uncover().
    void cover(QWidget* screen);
    // The window a dialog opened from widget belongs to: the real one holding the stage,
    // not the screen. A window parented inside the scene is taken into the scene too,
    // where nothing draws it as a window of its own.
    static QWidget* hostWindow(QWidget* widget);

    // The screen kept under the current one, or null.
    QWidget* covered() const { return covered_; }
    // Drops the current screen and shows the covered one again; false when none is kept.
    bool uncover();

signals:
    // A screen taken out has been deleted, and with it whatever it held.
    void screenDeleted();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void fit();
    void embed(QWidget* screen);
    void drop(QGraphicsProxyWidget*& proxy, QPointer<QWidget>& screen);

    QGraphicsScene scene_;
    QGraphicsProxyWidget* proxy_ = nullptr;
    QPointer<QWidget> screen_;
    QGraphicsProxyWidget* coveredProxy_ = nullptr;
    QPointer<QWidget> covered_;
};

} // namespace gui
