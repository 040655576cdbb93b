#pragma once

#include "net/jsoundsystem/JSoundSystem.h"
#include "net/jsoundsystem/utils/Mixer.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sound_testing {

using namespace std::chrono_literals;

// Frames for a test sound: a loud marker at the very start, a quiet tone after it, so
// a listener on the mixer can tell where each play begins.
inline std::vector<std::int16_t> markedTone(int frames, int channels, int rate,
                                            int markerFrames = 32) {
    std::vector<std::int16_t> out;
    for (int i = 0; i < frames; ++i) {
        const double tone = 1500.0 * std::sin(2.0 * 3.14159265358979 * 440.0 * i / rate);
        const auto v = static_cast<std::int16_t>(i < markerFrames ? 30000 : tone);
        for (int c = 0; c < channels; ++c)
            out.push_back(v);
    }
    return out;
}

// Written as floats: libsndfile 1.2.0 garbles stereo MP3 written from 16-bit frames.
inline bool writeFile(const std::string& path, int format, int rate, int channels,
                      const std::vector<std::int16_t>& samples) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file)
        return false;
    const sf_count_t frames = static_cast<sf_count_t>(samples.size()) / channels;
    std::vector<float> values;
    for (std::int16_t v : samples)
        values.push_back(v / 32768.0f);
    const bool ok = sf_writef_float(file, values.data(), frames) == frames;
    sf_close(file);
    return ok;
}

// Everything the device of one kind of sound lets out, frame by frame, and where each play's marker
// shows.
class MixerRecorder {
public:
    explicit MixerRecorder(jsoundsystem::utils::Mixer::Kind kind) : kind_(kind) {
        jsoundsystem::utils::Mixer::instance()->setTap(
            kind_, [this](const std::int16_t* frames, std::size_t count) {
                std::lock_guard lock(mutex_);
                lastBlock_ = count;
                for (std::size_t i = 0; i < count; ++i) {
                    const bool loud = frames[2 * i] > 20000;
                    if (loud && !loud_)
                        onsets_.push_back(total_);
                    if (frames[2 * i] != 0 || frames[2 * i + 1] != 0)
                        lastSound_ = total_;
                    loud_ = loud;
                    ++total_;
                }
            });
    }
    ~MixerRecorder() { jsoundsystem::utils::Mixer::instance()->setTap(kind_, {}); }
    MixerRecorder(const MixerRecorder&) = delete;
    MixerRecorder& operator=(const MixerRecorder&) = delete;

    std::vector<std::uint64_t> onsets() const {
        std::lock_guard lock(mutex_);
        return onsets_;
    }
    std::uint64_t framesSeen() const {
        std::lock_guard lock(mutex_);
        return total_;
    }
    // Frames of the block seen last: the device's pull.
    std::size_t lastBlock() const {
        std::lock_guard lock(mutex_);
        return lastBlock_;
    }
    // Index of the last frame that was not silence.
    std::uint64_t lastSound() const {
        std::lock_guard lock(mutex_);
        return lastSound_;
    }

private:
    const jsoundsystem::utils::Mixer::Kind kind_;
    mutable std::mutex mutex_;
    std::vector<std::uint64_t> onsets_;
    std::uint64_t total_ = 0;
    std::uint64_t lastSound_ = 0;
    std::size_t lastBlock_ = 0;
    bool loud_ = false;
};

inline bool eventually(const std::function<bool()>& condition,
                       std::chrono::milliseconds timeout = 3000ms) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// Tests play into the silent sink, in a folder of their own sound files.
class SoundTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { jsoundsystem::utils::Mixer::useSilentSink(); }

    void TearDown() override {
        // Whatever a test played must be over before the next one counts, and the
        // devices closed: the next test starts as a fresh run would.
        EXPECT_TRUE(eventually([] { return jsoundsystem::JSoundSystem::active() == 0; }));
        EXPECT_TRUE(eventually([] { return !jsoundsystem::utils::Mixer::instance()->isOpen(); }));
    }

    std::string path(const std::string& name) const {
        return dir_.filePath(QString::fromStdString(name)).toStdString();
    }

    // A 16-bit stereo WAV of `seconds` at 44100 Hz with a marker at its start.
    std::string tone(const std::string& name, double seconds, int rate = 44100, int channels = 2) {
        const std::string p = path(name);
        const int frames = static_cast<int>(seconds * rate);
        EXPECT_TRUE(writeFile(p, SF_FORMAT_WAV | SF_FORMAT_PCM_16, rate, channels,
                              markedTone(frames, channels, rate)));
        return p;
    }

    QTemporaryDir dir_;
};

} // namespace sound_testing
