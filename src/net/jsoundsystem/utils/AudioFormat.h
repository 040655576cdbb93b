#pragma once

#include <cstdint>

namespace jsoundsystem::utils {

// Signed 16-bit interleaved PCM: all the sound system ever writes to a line.
struct AudioFormat {
    int sampleRate = 44100;
    int channels = 2;

    int frameSize() const { return 2 * channels; }
    bool operator==(const AudioFormat&) const = default;
};

// -1..1 to a 16-bit sample, rounded, clipped at full scale. Inline and without libm:
// it runs for every sample decoded and mixed.
inline std::int16_t toSample(float value) {
    const float scaled = value * 32767.0f;
    if (scaled >= 32767.0f)
        return 32767;
    if (scaled <= -32767.0f)
        return -32767;
    return static_cast<std::int16_t>(scaled + (scaled >= 0.0f ? 0.5f : -0.5f));
}

} // namespace jsoundsystem::utils
