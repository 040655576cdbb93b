/*
 * Turns a stereo buffer into its reverberation alone, without the dry sound, which callers mix in
 * themselves. Each frame is averaged to mono and sent through two Channels, whose eight combs run
 * in parallel and whose four all-passes follow in series. The filters live only for one process()
 * call, so a Reverb keeps nothing but its settings.
 */
#include "Reverb.h"

#include <array>
#include <vector>

namespace soundgen {
namespace {

class Comb {
public:
    Comb(std::size_t length, double feedback, double damping)
        : buffer_(length, 0.0f), feedback_(static_cast<float>(feedback)),
          damping_(static_cast<float>(damping)) {}
    float operator()(float x) {
        const float y = buffer_[at_];
        // Damping is a low-pass inside the feedback loop: each trip round loses more treble than
        // bass, as in a furnished room.
        store_ = y * (1.0f - damping_) + store_ * damping_;
        buffer_[at_] = x + store_ * feedback_;
        if (++at_ == buffer_.size())
            at_ = 0;
        return y;
    }

private:
    std::vector<float> buffer_;
    float feedback_;
    float damping_;
    float store_ = 0.0f;
    std::size_t at_ = 0;
};

class AllPass {
public:
    explicit AllPass(std::size_t length) : buffer_(length, 0.0f) {}
    float operator()(float x) {
        const float delayed = buffer_[at_];
        buffer_[at_] = x + delayed * 0.5f;
        if (++at_ == buffer_.size())
            at_ = 0;
        return delayed - x;
    }

private:
    std::vector<float> buffer_;
    std::size_t at_ = 0;
};

class Channel {
public:
    // A size of 0.3 gives a feedback of 0.784. It must stay below 1 (size under about 1.07), or
    // the combs would grow without end.
    Channel(std::size_t spread, double size, double damping) {
        constexpr std::array<std::size_t, 8> combs{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        constexpr std::array<std::size_t, 4> allPasses{556, 441, 341, 225};
        for (std::size_t c : combs)
            combs_.emplace_back(c + spread, 0.7 + 0.28 * size, damping);
        for (std::size_t a : allPasses)
            allPasses_.emplace_back(a + spread);
    }
    float operator()(float x) {
        float y = 0.0f;
        for (Comb& c : combs_)
            y += c(x);
        for (AllPass& a : allPasses_)
            y = a(y);
        return y * 0.12f;
    }

private:
    std::vector<Comb> combs_;
    std::vector<AllPass> allPasses_;
};

} // namespace

Reverb::Reverb(double size, double damping) : size_(size), damping_(damping) {}

Buffer Reverb::process(const Buffer& dry, bool looping) {
    Channel left(0, size_, damping_);
    // The 23 extra samples per delay line make the two sides differ, which gives width to a mono
    // input.
    Channel right(23, size_, damping_);
    Buffer wet(dry.frames(), looping);
    const int laps = looping ? 2 : 1;
    // The channels are built outside this loop, so the second lap starts with the first one's tail
    // still in the delay lines, and set() overwrites what the first lap wrote.
    for (int lap = 0; lap < laps; ++lap) {
        for (std::size_t i = 0; i < dry.frames(); ++i) {
            const float mono = (dry.left(i) + dry.right(i)) * 0.5f;
            wet.set(i, left(mono), right(mono));
        }
    }
    return wet;
}

} // namespace soundgen
