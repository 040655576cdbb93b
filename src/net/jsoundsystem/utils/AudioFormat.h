#pragma once

namespace jsoundsystem::utils {

// Signed 16-bit interleaved PCM: all the sound system ever writes to a line.
struct AudioFormat {
    int sampleRate = 44100;
    int channels = 2;

    int frameSize() const { return 2 * channels; }
    bool operator==(const AudioFormat&) const = default;
};

} // namespace jsoundsystem::utils
