/*
 * Carries one sound from its writer thread to the mixer's callback through a ring of stereo
 * frames. write resamples outside the lock, fills the ring and sleeps when it is full; mixInto
 * empties it and wakes the writer. The ring, flags and controls are guarded by the mixer's mutex_,
 * shared by all its lines.
 */
#include "net/jsoundsystem/utils/Line.h"

#include "net/jsoundsystem/utils/Mixer.h"

#include <algorithm>

namespace jsoundsystem::utils {

void Line::join(std::unique_lock<std::mutex>& lock) {
    if (joined_)
        return;
    // The mixer's device lock is never taken inside its line lock.
    lock.unlock();
    mixer_->attach(this);
    lock.lock();
    joined_ = true;
}

// Can return before the level is reached, after a timeout or a recovery, so callers test their own
// condition again in a loop.
template <class Done>
void Line::waitForLevel(std::unique_lock<std::mutex>& lock, std::size_t level, Done done) {
    join(lock);
    // Remembered before the wait: an unchanged count after the timeout shows that no device
    // pulled. A slow or stopped line on a working device is left alone.
    const std::uint64_t seen = mixer_->pulls_;
    wakeLevel_ = level;
    waiting_ = true;
    const bool reached = mixed_.wait_for(lock, Mixer::stallTimeout,
                                         [&] { return count_ <= level || aborted_ || done(); });
    waiting_ = false;
    if (!reached && mixer_->pulls_ == seen) {
        // The device stopped taking frames (unplugged, hung): move to the silent sink.
        lock.unlock();
        mixer_->recover(seen);
        lock.lock();
    }
}

Line::Line(AudioFormat format, Mixer::Kind kind)
    : kind_(kind), mixer_(Mixer::instance()), resampler_(format, Mixer::sampleRate),
      ring_(capacityFrames * 2) {}

// A line that never filled or drained was never attached. For the others, detach returns only when
// the mixer can no longer reach this object.
Line::~Line() {
    if (joined_)
        mixer_->detach(this);
}

void Line::start() {
    std::lock_guard lock(mixer_->mutex_);
    running_ = true;
}

void Line::stop() {
    std::lock_guard lock(mixer_->mutex_);
    running_ = false;
    // Wakes a drain, which gives up on a stopped line; a blocked write goes on waiting.
    mixed_.notify_all();
}

void Line::write(const std::int16_t* frames, int count) {
    converted_.clear();
    resampler_.convert(frames, count, converted_);
    std::size_t done = 0;
    const std::size_t total = converted_.size() / 2;
    std::unique_lock lock(mixer_->mutex_);
    for (;;) {
        // Takes what fits, which is 0 when the ring is full. If everything fits, write returns
        // without attaching the line.
        const std::size_t room = std::min(capacityFrames - count_, total - done);
        for (std::size_t i = 0; i < room; ++i) {
            // The first free slot, wrapped: head 16000 with 384 queued gives 16384 % 16384 = 0.
            const std::size_t at = (head_ + count_ + i) % capacityFrames;
            ring_[2 * at] = converted_[2 * (done + i)];
            ring_[2 * at + 1] = converted_[2 * (done + i) + 1];
        }
        count_ += room;
        done += room;
        if (done == total || aborted_)
            return;
        // Sleeps until at most 8192 of the 16384 frames remain queued.
        waitForLevel(lock, capacityFrames - refillFrames, [] { return false; });
    }
}

void Line::drain() {
    std::unique_lock lock(mixer_->mutex_);
    while (count_ > 0 && running_ && !aborted_)
        waitForLevel(lock, 0, [this] { return !running_; });
}

void Line::abort() {
    std::lock_guard lock(mixer_->mutex_);
    aborted_ = true;
    mixed_.notify_all();
}

void Line::setControls(float gain, float pan, float volume) {
    std::lock_guard lock(mixer_->mutex_);
    gain_ = std::clamp(gain, minGain, maxGain);
    pan_ = std::clamp(pan, minPan, maxPan);
    volume_ = std::clamp(volume, minVolume, maxVolume);
}

float Line::gain() const {
    std::lock_guard lock(mixer_->mutex_);
    return gain_;
}

float Line::pan() const {
    std::lock_guard lock(mixer_->mutex_);
    return pan_;
}

float Line::volume() const {
    std::lock_guard lock(mixer_->mutex_);
    return volume_;
}

void Line::mixInto(float* out, std::size_t frames) {
    if (!running_)
        return;
    const float amplitude = gain_ * volume_;
    // Pan only lowers the opposite side: at 0.5, left is halved and right stays at full amplitude.
    const float left = amplitude * (pan_ > 0.0f ? 1.0f - pan_ : 1.0f);
    const float right = amplitude * (pan_ < 0.0f ? 1.0f + pan_ : 1.0f);
    const std::size_t n = std::min(frames, count_);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t at = (head_ + i) % capacityFrames;
        out[2 * i] += ring_[2 * at] * left;
        out[2 * i + 1] += ring_[2 * at + 1] * right;
    }
    head_ = (head_ + n) % capacityFrames;
    count_ -= n;
    // Checked after count_ has dropped, so the waiter finds its level already reached.
    if (waiting_ && count_ <= wakeLevel_)
        mixed_.notify_all();
}

} // namespace jsoundsystem::utils
