#pragma once

#include "net/jsoundsystem/utils/AudioFormat.h"

#include <cstdint>

namespace jsoundsystem::utils {

// Where a playing sound takes its frames from: a decoder or a sound held in memory.
class PcmSource {
public:
    virtual ~PcmSource() = default;

    virtual AudioFormat format() const = 0;
    // Fills out with up to `frames` frames; returns how many, 0 at the end.
    virtual int read(std::int16_t* out, int frames) = 0;
};

} // namespace jsoundsystem::utils
