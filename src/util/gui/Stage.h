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

    // Shows screen; the previous one is taken out and deleted once its handlers return.
    void setScreen(QWidget* screen);
    QWidget* screen() const { return screen_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void fit();

    QGraphicsScene scene_;
    QGraphicsProxyWidget* proxy_ = nullptr;
    QPointer<QWidget> screen_;
};

} // namespace gui
