#pragma once

#include <QPixmap>
#include <QString>

#include <vector>

namespace services {
class ImageService;
}

namespace boss {

// A world's picture cut anew for a board of size x size cells, `side` pixels each: the
// boss's 5 x 5 pieces put together into the whole picture, then cut along the board's
// own lines. Row by row; empty when a piece of the picture is missing.
std::vector<QPixmap> cutPicture(services::ImageService& images, const QString& element, int size,
                                int side);
// A picture scaled to a cell of `side` pixels, as sharp as the original allows.
QPixmap fitted(const QPixmap& picture, int side);

} // namespace boss
