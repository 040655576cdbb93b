/*
 * Copies whole frames from the shared samples and advances its own position, so several streams
 * can replay one buffer; at the end it returns 0.
 */
#include "net/jsoundsystem/utils/MemoryStream.h"

#include <algorithm>

namespace jsoundsystem::utils {

MemoryStream::MemoryStream(std::shared_ptr<const std::vector<std::int16_t>> data,
                           AudioFormat format)
    : data_(std::move(data)), format_(format) {}

int MemoryStream::read(std::int16_t* out, int frames) {
    const std::size_t channels = static_cast<std::size_t>(format_.channels);
    const std::size_t left = (data_->size() - position_) / channels;
    // A negative request becomes 0 here; cast directly, it would turn into a huge size.
    const std::size_t count = std::min(left, static_cast<std::size_t>(std::max(frames, 0)));
    std::copy_n(data_->begin() + static_cast<std::ptrdiff_t>(position_), count * channels, out);
    position_ += count * channels;
    return static_cast<int>(count);
}

} // namespace jsoundsystem::utils
