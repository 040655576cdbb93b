#include "util/gui/Stage.h"

#include <QGraphicsProxyWidget>
#include <QResizeEvent>

#include <algorithm>

namespace gui {

Stage::Stage(int width, int height, QWidget* parent) : QGraphicsView(parent) {
    scene_.setSceneRect(0, 0, width, height);
    setScene(&scene_);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackgroundBrush(Qt::black);
    setAlignment(Qt::AlignCenter);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                   QPainter::TextAntialiasing);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setOptimizationFlags(QGraphicsView::DontSavePainterState);
}

void Stage::setScreen(QWidget* screen) {
    // The old screen may be inside one of its own handlers: hide it now, free it later.
    if (proxy_) {
        proxy_->hide();
        proxy_->deleteLater(); // takes its widget with it
        proxy_ = nullptr;
    } else if (screen_) {
        screen_->hide();
        screen_->deleteLater();
    }
    screen_ = screen;
    if (!screen)
        return;
    proxy_ = scene_.addWidget(screen);
    proxy_->setPos(0, 0);
    fit();
}

void Stage::resizeEvent(QResizeEvent* e) {
    QGraphicsView::resizeEvent(e);
    fit();
}

void Stage::fit() {
    // Exactly 1 in a window; fitInView's own margin would blur every picture.
    const QRectF scene = scene_.sceneRect();
    // The smaller ratio lets both sides fit. A 1024 x 768 scene in 1920 x 1080 takes min(1.875,
    // 1.40625), so it is 1440 wide with bars of 240 left and right.
    const double scale =
        std::min(viewport()->width() / scene.width(), viewport()->height() / scene.height());
    setTransform(QTransform::fromScale(scale, scale));
    centerOn(scene.center());
}

} // namespace gui
