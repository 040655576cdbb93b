/*
 * Fills one gift popup in two ways: the constructor builds an empty text and picture once, and
 * each show method then refills and repositions those same two labels.
 */
#include "layout/games/level/gGift.h"

#include "layout/items/gLabel.h"
#include "layout/items/gTextZone.h"
#include "services/AppService.h"

namespace level {

gGift::gGift(items::gPanel& end, services::AppService& service) : gPopup(end, service) {
    text_ = add(new items::gTextZone(1, 250, 100, QString(), service.font(16), service.darkRed), 20,
                37, 250, 100);
    picture_ = add(new items::gLabel(std::optional<QPixmap>()), 99, 89, 100, 100);
    addCloseButton();
}

void gGift::showPiece(const QString& text, const std::optional<QPixmap>& picture) {
    text_->setText(text);
    picture_->setIcon(picture);
    picture_->setBorder(Qt::black, 1);
    picture_->setGeometry(93, 122, 100, 100);
}

void gGift::showGear(const QString& text, const std::optional<QPixmap>& picture) {
    text_->setText(text);
    picture_->setIcon(picture);
    // The logical size allows for pixel density: 120 x 80 pixels at ratio 2 give 60 x 40, placed
    // at (118, 160). A missing picture counts as 100 x 100.
    const QSize size = picture ? picture->deviceIndependentSize().toSize() : QSize(100, 100);
    picture_->setGeometry(148 - size.width() / 2, 180 - size.height() / 2, size.width(),
                          size.height());
}

} // namespace level
