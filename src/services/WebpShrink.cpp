/*
 * Reads the size of a WebP picture from its header, and lets libwebp scale while it decodes,
 * writing straight into the pixels of the returned image.
 */
#include "services/WebpShrink.h"

#include <webp/decode.h>

namespace services {

namespace {

const uint8_t* dataOf(const QByteArray& bytes) {
    return reinterpret_cast<const uint8_t*>(bytes.constData());
}

} // namespace

QSize webpSize(const QByteArray& bytes) {
    int width = 0;
    int height = 0;
    // WebPGetInfo returns 0 for bytes it cannot read; the default QSize is -1 by -1, hence
    // invalid.
    if (!WebPGetInfo(dataOf(bytes), size_t(bytes.size()), &width, &height))
        return {};
    return {width, height};
}

std::optional<QImage> decodeWebpShrunk(const QByteArray& bytes, QSize size) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config) ||
        WebPGetFeatures(dataOf(bytes), size_t(bytes.size()), &config.input) != VP8_STATUS_OK ||
        config.input.has_animation)
        return std::nullopt;
    // Both sides must shrink: 100x50 to 100x25 is refused because the width stays the same.
    if (size.isEmpty() || size.width() >= config.input.width ||
        size.height() >= config.input.height)
        return std::nullopt;
    const bool alpha = config.input.has_alpha;
    QImage image(size, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull())
        return std::nullopt;
    config.options.use_scaling = 1;
    config.options.scaled_width = size.width();
    config.options.scaled_height = size.height();
    // A QImage's 32-bit pixels are 0xAARRGGBB words.
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN)
        config.output.colorspace = alpha ? MODE_bgrA : MODE_BGRA;
    else
        config.output.colorspace = alpha ? MODE_Argb : MODE_ARGB;
    // The decoder writes into the QImage's own buffer, so the stride must be the image's, and the
    // image must outlive the decoding.
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = image.bits();
    config.output.u.RGBA.stride = int(image.bytesPerLine());
    config.output.u.RGBA.size = size_t(image.sizeInBytes());
    const bool decoded = WebPDecode(dataOf(bytes), size_t(bytes.size()), &config) == VP8_STATUS_OK;
    // External memory is not released here, so the image keeps its pixels. The call comes before
    // the result is tested and thus covers a failed decode too.
    WebPFreeDecBuffer(&config.output);
    if (!decoded)
        return std::nullopt;
    return image;
}

} // namespace services
