#pragma once

#include "net/jsoundsystem/utils/AudioFormat.h"
#include "net/jsoundsystem/utils/Mixer.h"
#include "net/jsoundsystem/utils/Resampler.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace jsoundsystem::utils {

// One sound's output line: a bounded buffer the mixer plays from on the device of its
// kind. It lives while its sound plays (closed on destruction, dropping what was not
// played). The mixer takes it once its buffer is full or drained: a device opened for
// it, or a large pull, finds the sound's start whole. write() then blocks while the
// buffer is full, so a line paces its writer as a device would.
class Line final : public Mixer::Input {
public:
    // About 370 ms at the device rate, two pulls of the music's device. A stop drops
    // what is queued, so the size costs no delay; what it buys is a writer that sleeps
    // for long stretches.
    static constexpr std::size_t capacityFrames = 16384;
    // A blocked writer is woken once this much is free again, not on every pull:
    // each wake-up of a thread costs more than the frames it moves.
    static constexpr std::size_t refillFrames = capacityFrames / 2;

    static constexpr float minGain = 0.0f;
    static constexpr float maxGain = 2.0f;
    static constexpr float minPan = -1.0f;
    static constexpr float maxPan = 1.0f;
    static constexpr float minVolume = 0.0f;
    static constexpr float maxVolume = 1.0f;

    Line(AudioFormat format, Mixer::Kind kind);
    ~Line();
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    // A stopped line keeps its frames but the mixer does not take them.
    void start();
    void stop();

    void write(const std::int16_t* frames, int count);
    // Returns once the mixer has played everything written (at once on a stopped line).
    void drain();
    // Lets a write or drain that waits return at once, now and from now on: the line
    // is about to be closed and what it holds dropped. Safe from any thread.
    void abort();

    // Each value is clamped to its range.
    void setControls(float gain, float pan, float volume);
    float gain() const;
    float pan() const;
    float volume() const;
    Mixer::Kind kind() const override { return kind_; }

private:
    // Called by the mixer with its lock held: adds up to `frames` of this line's
    // frames into out (stereo), frees their room and wakes a writer or drain that
    // waits for what is now there.
    void mixInto(float* out, std::size_t frames) override;
    // Waits (lock held) until the mixer has taken the line down to `level` queued
    // frames, or until done() holds; gives the device up when it stops pulling.
    template <class Done>
    void waitForLevel(std::unique_lock<std::mutex>& lock, std::size_t level, Done done);
    // Hands the line to its mixer, once (lock held, let go meanwhile).
    void join(std::unique_lock<std::mutex>& lock);

    const Mixer::Kind kind_;
    std::shared_ptr<Mixer> mixer_;
    // Touched only by the line's writer.
    bool joined_ = false;
    Resampler resampler_;
    std::vector<float> converted_;

    // Guarded by the mixer's lock; a writer or drain waits on it for the mixer.
    std::condition_variable mixed_;
    std::size_t wakeLevel_ = 0;
    bool waiting_ = false;
    std::vector<float> ring_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
    bool running_ = false;
    bool aborted_ = false;
    float gain_ = 1.0f;
    float pan_ = 0.0f;
    float volume_ = 1.0f;
};

} // namespace jsoundsystem::utils
