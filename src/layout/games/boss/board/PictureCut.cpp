/*
 * Joins the stored pieces into one image and cuts that along new lines, scaling each cut to the
 * cell's side.
 */
#include "layout/games/boss/board/PictureCut.h"

#include "rules/boss/Grid.h"
#include "services/AppService.h"

#include <QPainter>

namespace boss {

std::vector<QPixmap> cutPicture(services::ImageService& images, const QString& element, int size,
                                int side) {
    constexpr int parts = Grid::bossSize;
    std::vector<QPixmap> pieces;
    // Counts row by row while homeNumber takes the column first: with 5 parts, 7 is column 2, row
    // 1.
    for (int number = 0; number < parts * parts; ++number)
        if (const auto piece = images.getPieceIcon(
                element, Grid::pieceName(Grid::homeNumber(number % parts, number / parts))))
            pieces.push_back(*piece);
        else
            return {};
    // Put together at the pieces' own pixels, so the new cuts lose no sharpness.
    const int part = pieces.front().width();
    const qreal ratio = pieces.front().devicePixelRatio();
    // The first piece's width stands for all widths and heights, so the pieces must be square and
    // alike.
    QImage whole(part * parts, part * parts, QImage::Format_RGB32);
    {
        QPainter painter(&whole);
        for (int number = 0; number < parts * parts; ++number) {
            QPixmap piece = pieces[static_cast<size_t>(number)];
            // At ratio 1 a piece covers its full pixel size; a higher ratio would draw it smaller
            // and leave gaps.
            piece.setDevicePixelRatio(1);
            painter.drawPixmap((number % parts) * part, (number / parts) * part, piece);
        }
    }
    std::vector<QPixmap> cut;
    const int span = whole.width();
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column) {
            // Each cut ends where the next begins, so rounding loses no pixels: a span of 500 in 3
            // gives edges 0, 166, 333, 500.
            const int x = column * span / size;
            const int y = row * span / size;
            QPixmap piece = QPixmap::fromImage(
                whole.copy(x, y, (column + 1) * span / size - x, (row + 1) * span / size - y));
            piece.setDevicePixelRatio(ratio);
            cut.push_back(fitted(piece, side));
        }
    return cut;
}

QPixmap fitted(const QPixmap& picture, int side) {
    const qreal ratio = picture.devicePixelRatio();
    // A side of 99 at ratio 2 becomes 198 pixels.
    const int target = qRound(side * ratio);
    QPixmap scaled =
        picture.scaled(target, target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

} // namespace boss
