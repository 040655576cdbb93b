/*
 * Keeps at most two screens in one graphics scene, the current one and a hidden one under it, each
 * wrapped in a proxy. Showing, covering and uncovering move the proxy and widget pointers between
 * the two slots, and screens taken out go through drop(), which deletes them later. The view's
 * scale is worked out anew for each screen shown and each resize.
 */
#include "layout/gui/Stage.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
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

// Climbs from a widget inside a scene to the view showing that scene, and repeats until it meets a
// window no viewed scene holds. Null comes back only for a null widget.
QWidget* Stage::hostWindow(QWidget* widget) {
    while (widget) {
        QWidget* top = widget->window();
        const QGraphicsProxyWidget* proxy = top->graphicsProxyWidget();
        if (!proxy || !proxy->scene() || proxy->scene()->views().isEmpty())
            return top;
        widget = proxy->scene()->views().constFirst();
    }
    return nullptr;
}

// Both pointers are cleared before the deletion happens, so the caller can fill the slot again at
// once.
void Stage::drop(QGraphicsProxyWidget*& proxy, QPointer<QWidget>& screen) {
    // The old screen may be inside one of its own handlers: hide it now, free it later.
    if (proxy) {
        proxy->hide();
        // The proxy deletes its widget before it goes.
        connect(proxy, &QObject::destroyed, this, &Stage::screenDeleted);
        proxy->deleteLater();
        proxy = nullptr;
    } else if (screen) {
        screen->hide();
        connect(screen, &QObject::destroyed, this, &Stage::screenDeleted);
        screen->deleteLater();
    }
    screen = nullptr;
}

void Stage::embed(QWidget* screen) {
    screen_ = screen;
    if (!screen)
        return;
    proxy_ = scene_.addWidget(screen);
    proxy_->setPos(0, 0);
    fit();
}

void Stage::setScreen(QWidget* screen) {
    drop(proxy_, screen_);
    drop(coveredProxy_, covered_);
    embed(screen);
}

void Stage::cover(QWidget* screen) {
    // Only one screen is kept underneath: covering a second time drops the one kept before.
    drop(coveredProxy_, covered_);
    if (proxy_)
        proxy_->hide();
    coveredProxy_ = proxy_;
    covered_ = screen_;
    proxy_ = nullptr;
    embed(screen);
}

bool Stage::uncover() {
    // The guarded pointer is null if the covered screen was deleted in the meantime.
    if (!coveredProxy_ || !covered_)
        return false;
    drop(proxy_, screen_);
    proxy_ = coveredProxy_;
    screen_ = covered_;
    coveredProxy_ = nullptr;
    covered_ = nullptr;
    proxy_->show();
    fit();
    return true;
}

void Stage::resizeEvent(QResizeEvent* e) {
    QGraphicsView::resizeEvent(e);
    fit();
}

void Stage::fit() {
    // Exactly 1 in a window; fitInView's own margin would blur every picture.
    const QRectF scene = scene_.sceneRect();
    // The smaller ratio lets the whole scene fit: 1024 x 768 in a 1280 x 720 viewport gives
    // min(1.25, 0.9375), a picture 960 wide with 160 pixels of black on each side.
    const double scale =
        std::min(viewport()->width() / scene.width(), viewport()->height() / scene.height());
    setTransform(QTransform::fromScale(scale, scale));
    centerOn(scene.center());
}

} // namespace gui
