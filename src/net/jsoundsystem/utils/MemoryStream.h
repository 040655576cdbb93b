#pragma once

#include "net/jsoundsystem/utils/PcmSource.h"

#include <memory>
#include <vector>

namespace jsoundsystem::utils {

// Replays a sound decoded completely beforehand; each play reads it from the start.
class MemoryStream : public PcmSource {
public:
    MemoryStream(std::shared_ptr<const std::vector<std::int16_t>> data, AudioFormat format);

    AudioFormat format() const override { return format_; }
    int read(std::int16_t* out, int frames) override;

private:
    std::shared_ptr<const std::vector<std::int16_t>> data_;
    AudioFormat format_;
    std::size_t position_ = 0;
};

} // namespace jsoundsystem::utils
