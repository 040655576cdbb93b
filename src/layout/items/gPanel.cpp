/*
 * Holds a screen's widgets and paints its background pictures behind them. Children stack
 * downwards, each new one at the bottom, while backgrounds paint in the order added, later ones on
 * top. A background not at hand when added is fetched at the first paint.
 */
#include "layout/items/gPanel.h"

#include "services/AppService.h"

#include <QPainter>

#include <utility>

namespace items {

gPanel::gPanel(services::AppService& service, QWidget* parent)
    : QWidget(parent), service_(service) {
    resize(service.width, service.height);
}

void gPanel::addChild(QWidget* w) {
    // Read before setParent, which hides the widget itself. A fresh widget is hidden too, so the
    // attribute tells one that was hidden on purpose, which stays hidden.
    const bool hidden = w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->isHidden();
    w->setParent(this);
    w->lower();
    if (!hidden)
        w->show();
}

void gPanel::addBackground(const std::optional<QPixmap>& picture, const QRect& target) {
    if (picture)
        backgrounds_.push_back({*picture, target, Fetch()});
    update();
}

void gPanel::addBackground(const Fetch& fetch, const QRect& target) {
    std::optional<QPixmap> shared;
    {
        const services::ImageService::OnlyDecoded onlyDecoded;
        shared = fetch();
    }
    // When the first try gives nothing, an empty picture holds the place and the fetch is kept for
    // paintEvent.
    backgrounds_.push_back({shared.value_or(QPixmap()), target, shared ? Fetch() : fetch});
    update();
}

void gPanel::addBackground(const QString& name, const QRect& target) {
    services::AppService& s = service_;
    // The name is copied because the fetch may run long after this call; the service is held by
    // reference and must still exist then.
    addBackground([&s, name] { return s.images.getIcon(name); }, target);
}

void gPanel::addLevelsBackground() {
    addBackground(QStringLiteral("levels"), QRect(0, 0, service_.width, service_.height));
}

void gPanel::paintEvent(QPaintEvent*) {
    if (backgrounds_.empty())
        return;
    QPainter painter(this);
    services::AppService::setQualityHints(painter);
    for (Background& b : backgrounds_) {
        // The fetch is emptied before it runs, so it is tried once; if it fails, the picture stays
        // blank.
        if (b.fetch)
            b.picture = std::exchange(b.fetch, nullptr)().value_or(QPixmap());
        painter.drawPixmap(b.target, b.picture);
    }
}

} // namespace items
