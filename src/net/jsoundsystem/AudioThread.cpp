#include "net/jsoundsystem/AudioThread.h"

#include "net/jsoundsystem/Clip.h"
#include "net/jsoundsystem/JSoundSystem.h"
#include "net/jsoundsystem/utils/FileStream.h"
#include "net/jsoundsystem/utils/Line.h"
#include "net/jsoundsystem/utils/MemoryStream.h"
#include "util/console/Console.h"

#include <algorithm>
#include <stdexcept>

namespace jsoundsystem {
namespace {

struct Retired {
    std::mutex mutex;
    std::vector<std::unique_ptr<AudioThread>> threads;

    ~Retired() {
        std::lock_guard lock(mutex);
        threads.clear();
    }
};

Retired& retired() {
    // The system's counters are made first, so they are still there at exit when the
    // threads joined here count themselves out.
    (void)JSoundSystem::threads();
    static Retired r;
    return r;
}

} // namespace

// A line counted as active for exactly as long as it is open, and known to the
// thread's owner meanwhile.
struct AudioThread::ActiveLine {
    explicit ActiveLine(AudioThread& owner)
        : owner(owner), line(owner.format_, owner.streamed() ? utils::Mixer::Kind::Music
                                                             : utils::Mixer::Kind::Effects) {
        JSoundSystem::lineOpened();
        std::lock_guard lock(owner.mutex_);
        owner.line_ = &line;
        // A stop may have come after play but before line_ was set, when it had no line to abort;
        // it is made up for here.
        if (owner.stopRequested_)
            line.abort();
    }
    ~ActiveLine() {
        {
            // Members are destroyed after this body, so line_ is cleared while the line still
            // exists; a stop at that moment finds null, not a dying line.
            std::lock_guard lock(owner.mutex_);
            owner.line_ = nullptr;
        }
        JSoundSystem::lineClosed();
    }
    ActiveLine(const ActiveLine&) = delete;
    ActiveLine& operator=(const ActiveLine&) = delete;

    AudioThread& owner;
    utils::Line line;
};

AudioThread::AudioThread(utils::AudioFormat format,
                         std::shared_ptr<const std::vector<std::int16_t>> data, std::string path,
                         std::string name)
    : format_(format), data_(std::move(data)), path_(std::move(path)), name_(std::move(name)) {}

// clip_ is declared after the other members set here, so the clip is moved only once its format,
// path and name were read.
AudioThread::AudioThread(std::shared_ptr<Clip> clip)
    : format_(clip->format()), path_(clip->path()), name_(clip->name()), clip_(std::move(clip)) {}

AudioThread::~AudioThread() {
    {
        std::lock_guard lock(mutex_);
        // killed_ ends the wait, stopRequested_ the buffer loop, and the abort a write under way.
        // The lock is dropped before the join, as run needs it to finish.
        killed_ = true;
        stopRequested_ = true;
        if (line_)
            line_->abort();
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void AudioThread::play() {
    std::lock_guard lock(mutex_);
    if (killed_ || endAfterPlay_)
        return;
    if (!started_) {
        // With a limit of 8, 8 active sounds let one more start and 9 do not.
        if (JSoundSystem::active() > JSoundSystem::limit())
            return;
        started_ = true;
        playing_ = true;
        stopRequested_ = false;
        JSoundSystem::threadStarted();
        try {
            thread_ = std::thread(&AudioThread::run, this);
        } catch (...) {
            // No thread to be had: the sound stays as if never played.
            started_ = false;
            playing_ = false;
            JSoundSystem::threadEnded();
            throw;
        }
    } else if (waiting_) {
        waiting_ = false;
        playing_ = true;
        stopRequested_ = false;
        wake_.notify_all();
    } else if (stopRequested_ || ending_) {
        // The play is ending but has not reached its wait: play again right after it.
        replayRequested_ = true;
    }
}

void AudioThread::stop() {
    std::lock_guard lock(mutex_);
    stopRequested_ = true;
    // A stop also takes back a replay asked for while the play was ending.
    replayRequested_ = false;
    if (line_)
        line_->abort();
}

void AudioThread::setLoop(bool loop) {
    std::lock_guard lock(mutex_);
    loop_ = loop;
}

bool AudioThread::isPlaying() const {
    std::lock_guard lock(mutex_);
    return playing_ && (!stopRequested_ || replayRequested_);
}

void AudioThread::setGain(float gain) {
    std::lock_guard lock(mutex_);
    gain_ = gain;
}

void AudioThread::setPan(float pan) {
    std::lock_guard lock(mutex_);
    pan_ = pan;
}

void AudioThread::setVolume(float volume) {
    std::lock_guard lock(mutex_);
    volume_ = volume;
}

void AudioThread::setPositional(bool positional) {
    std::lock_guard lock(mutex_);
    positional_ = positional;
}

void AudioThread::setPosition(const Vector3f& position) {
    std::lock_guard lock(mutex_);
    position_ = position;
}

bool AudioThread::isIdle() const {
    std::lock_guard lock(mutex_);
    return !playing_ || (stopRequested_ && !replayRequested_);
}

void AudioThread::endAfterPlay() {
    {
        std::lock_guard lock(mutex_);
        endAfterPlay_ = true;
        loop_ = false;
        replayRequested_ = false;
    }
    wake_.notify_all();
}

bool AudioThread::hasEnded() const {
    std::lock_guard lock(mutex_);
    return ended_ || !started_;
}

bool AudioThread::stopRequested() const {
    std::lock_guard lock(mutex_);
    return stopRequested_;
}

void AudioThread::run() {
    try {
        for (;;) {
            {
                ActiveLine active(*this);
                playOn(active.line);
                // Declared after active, so the lock is let go before the line closes, whose
                // destructor takes the same mutex. ending_ covers that gap: a play arriving in it
                // becomes a replay instead of being lost.
                std::lock_guard lock(mutex_);
                ending_ = true;
            }
            std::unique_lock lock(mutex_);
            ending_ = false;
            if (replayRequested_ && !killed_ && !endAfterPlay_) {
                replayRequested_ = false;
                stopRequested_ = false;
                continue;
            }
            playing_ = false;
            if (killed_ || endAfterPlay_)
                break;
            waiting_ = true;
            // The predicate guards against spurious wake-ups: only play, a kill or endAfterPlay
            // lets the thread go on.
            wake_.wait(lock, [this] { return !waiting_ || killed_ || endAfterPlay_; });
            if (killed_ || endAfterPlay_)
                break;
        }
    } catch (const std::exception& e) {
        // Errors from opening a source are caught in playOn and end just that play; what is thrown
        // elsewhere lands here and ends the thread.
        console::err(QString::fromStdString(name_ + ": " + e.what()));
    }
    {
        std::lock_guard lock(mutex_);
        playing_ = false;
        waiting_ = false;
        ended_ = true;
    }
    JSoundSystem::threadEnded();
}

std::unique_ptr<utils::PcmSource> AudioThread::openSource() const {
    if (data_)
        return std::make_unique<utils::MemoryStream>(data_, format_);
    if (clip_)
        return std::make_unique<utils::MemoryStream>(clip_->frames(), format_);
    auto stream = JSoundSystem::openStream(path_, name_);
    // The line was opened for format_, so a stream in another format must not be written to it.
    if (!(stream->format() == format_))
        throw std::runtime_error("Audio file not supported: " + name_);
    return stream;
}

void AudioThread::playOn(utils::Line& line) {
    std::vector<std::int16_t> buffer(static_cast<std::size_t>(bufferFrames) *
                                     static_cast<std::size_t>(format_.channels));
    line.start();
    for (;;) {
        std::unique_ptr<utils::PcmSource> source;
        try {
            // Each pass opens a new source, so a loop starts again from the first frame.
            source = openSource();
        } catch (const std::exception& e) {
            console::err(QString::fromUtf8(e.what()));
            break;
        }
        bool reachedEnd = false;
        long frames = 0;
        while (!stopRequested()) {
            applyControls(line);
            const int n = source->read(buffer.data(), bufferFrames);
            if (n <= 0) {
                reachedEnd = true;
                break;
            }
            line.write(buffer.data(), n);
            frames += n;
        }
        if (!reachedEnd)
            break;
        bool again;
        {
            std::lock_guard lock(mutex_);
            // frames > 0 keeps an empty source from looping for ever without writing anything.
            again = loop_ && !stopRequested_ && frames > 0;
        }
        // A loop goes straight on into its next pass: draining the line here would
        // leave a gap at the seam.
        if (!again) {
            line.drain();
            break;
        }
    }
    line.stop();
}

void AudioThread::applyControls(utils::Line& line) {
    float gain;
    float pan;
    float volume;
    {
        std::lock_guard lock(mutex_);
        if (positional_) {
            const Vector3f listener = JSoundSystem::listener();
            const float distance = JSoundSystem::distance();
            appliedGain_ = (gainAt(position_, listener, distance) + appliedGain_) / 2.0f;
            gain_ = appliedGain_;
            pan_ = panAt(position_, listener, distance);
        }
        gain = gain_;
        pan = pan_;
        volume = volume_;
    }
    line.setControls(gain, pan, volume);
}

void AudioThread::retire(std::unique_ptr<AudioThread> thread) {
    std::vector<std::unique_ptr<AudioThread>> finished;
    {
        Retired& r = retired();
        std::lock_guard lock(r.mutex);
        auto done = std::stable_partition(r.threads.begin(), r.threads.end(),
                                          [](const auto& t) { return !t->hasEnded(); });
        std::move(done, r.threads.end(), std::back_inserter(finished));
        r.threads.erase(done, r.threads.end());
        if (thread)
            r.threads.push_back(std::move(thread));
    }
    // Joined outside the lock; these have ended, so it is quick.
    finished.clear();
}

} // namespace jsoundsystem
