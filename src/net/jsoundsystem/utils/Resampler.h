#pragma once

#include "net/jsoundsystem/utils/AudioFormat.h"

#include <cstdint>
#include <vector>

namespace jsoundsystem::utils {

// Turns 16-bit frames of any rate and channel count into the mixer's stereo float
// frames at the device rate. Linear interpolation; its state runs on from one call to
// the next, so a stream cut into buffers (or a track looping) has no seams.
class Resampler {
public:
    Resampler(AudioFormat from, int toRate);

    // Appends the converted frames (interleaved left, right) to out.
    void convert(const std::int16_t* in, int frames, std::vector<float>& out);

private:
    AudioFormat from_;
    double step_;
    double phase_ = 0.0;
    float previous_[2] = {0.0f, 0.0f};
};

} // namespace jsoundsystem::utils
