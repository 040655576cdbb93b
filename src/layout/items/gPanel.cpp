#include "layout/items/gPanel.h"

#include "services/AppService.h"

#include <QPainter>

namespace items {

gPanel::gPanel(services::AppService& service, QWidget* parent)
    : QWidget(parent), service_(service) {
    resize(service.width, service.height);
}

void gPanel::addChild(QWidget* w) {
    const bool hidden = w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->isHidden();
    w->setParent(this);
    w->lower();
    if (!hidden)
        w->show();
}

void gPanel::addBackground(const std::optional<QPixmap>& picture, const QRect& target) {
    if (picture)
        backgrounds_.push_back({*picture, target});
    update();
}

void gPanel::addLevelsBackground() {
    addBackground(service_.levelsBackground(), QRect(0, 0, service_.width, service_.height));
}

void gPanel::paintEvent(QPaintEvent*) {
    if (backgrounds_.empty())
        return;
    QPainter painter(this);
    services::AppService::setQualityHints(painter);
    for (const Background& b : backgrounds_)
        painter.drawPixmap(b.target, b.picture);
}

} // namespace items
