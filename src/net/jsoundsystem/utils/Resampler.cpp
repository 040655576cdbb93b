/*
 * Each input frame closes an interval that begins at the frame before it, and output points are
 * laid across that interval at distances of step_ input frames. phase_ and previous_ carry the
 * unfinished interval into the next call.
 */
#include "net/jsoundsystem/utils/Resampler.h"

namespace jsoundsystem::utils {

Resampler::Resampler(AudioFormat from, int toRate)
    : from_(from), step_(static_cast<double>(from.sampleRate) / toRate) {}

void Resampler::convert(const std::int16_t* in, int frames, std::vector<float>& out) {
    constexpr float scale = 1.0f / 32768.0f;
    const int channels = from_.channels;
    const bool sameRate = step_ == 1.0;
    for (int i = 0; i < frames; ++i) {
        const std::int16_t* frame = in + static_cast<std::ptrdiff_t>(i) * channels;
        const float left = frame[0] * scale;
        const float right = (channels > 1 ? frame[1] : frame[0]) * scale;
        if (sameRate) {
            out.push_back(left);
            out.push_back(right);
            continue;
        }
        // Output points between the previous input frame and this one.
        while (phase_ < 1.0) {
            // From 22050 to 44100 Hz step_ is 0.5, so phases 0 and 0.5 give two points per input
            // frame.
            const float t = static_cast<float>(phase_);
            out.push_back(previous_[0] + (left - previous_[0]) * t);
            out.push_back(previous_[1] + (right - previous_[1]) * t);
            phase_ += step_;
        }
        // The remainder counts from the new interval's start; at step 2.0 it is 1.0, so the next
        // frame yields nothing.
        phase_ -= 1.0;
        previous_[0] = left;
        previous_[1] = right;
    }
}

} // namespace jsoundsystem::utils
