#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <optional>

namespace services {

// Decodes a WebP picture straight to a smaller size, premultiplied as the screens
// draw it. Qt's WebP reader gives the full size only, so a sharper-set picture drawn at
// 1.4x would pass through a full-size copy twice the area of what is kept.
// Nothing for bytes that are not a still WebP picture, or a size not smaller than it.
std::optional<QImage> decodeWebpShrunk(const QByteArray& bytes, QSize size);

// The size of a WebP picture, invalid when the bytes are none.
QSize webpSize(const QByteArray& bytes);

} // namespace services
