#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>

#include <optional>

namespace game_testing {

// What a player sees of a picture, as a key: its pixels. No picture gives an empty key.
inline QByteArray pictureKey(const std::optional<QPixmap>& picture) {
    if (!picture || picture->isNull())
        return {};
    const QImage image = picture->toImage().convertToFormat(QImage::Format_ARGB32);
    QByteArray key(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    key.prepend(QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height()));
    return key;
}

} // namespace game_testing
