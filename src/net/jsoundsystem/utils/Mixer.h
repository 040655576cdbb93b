#pragma once

#include <SDL_audio.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace jsoundsystem::utils {

class Line;

// The one device stream all lines play through (SDL audio). Without a usable device
// it plays into SDL's "dummy" driver, a silent sink that still takes frames at
// real-time pace, so the game runs the same with or without a sound card.
class Mixer {
public:
    static constexpr int sampleRate = 44100;
    // One pull every 23 ms: an effect is heard within that of its play, and the
    // device thread wakes half as often as with 512.
    static constexpr int deviceFrames = 1024;
    // A line that sees no pull for this long declares the device lost; long enough
    // that a busy machine starving the audio thread is not taken for a lost device.
    static constexpr std::chrono::milliseconds stallTimeout{1500};

    // Opened on first use, kept for the rest of the run (every line holds it too).
    static std::shared_ptr<Mixer> instance();
    // From now on play into the silent sink (tests, benchmarks, CI).
    static void useSilentSink();

    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    bool isSilent() const;
    std::string driverName() const;

    // Sees every block of mixed frames (stereo) as it leaves the mixer, on the
    // device's thread. An empty tap removes it.
    using Tap = std::function<void(const std::int16_t* frames, std::size_t count)>;
    void setTap(Tap tap);

    // Lines opened since start-up.
    std::uint64_t linesOpened() const;

private:
    friend class Line;

    Mixer();
    static void SDLCALL onDevice(void* self, Uint8* stream, int length);
    void mix(std::int16_t* out, std::size_t frames);
    void attach(Line* line);
    void detach(Line* line);
    // Reopens on the silent sink unless the device pulled again since `seen`.
    void recover(std::uint64_t seen);
    void openDevice(bool silent);
    void closeDevice();

    // Guards the lines, their buffers and the tap; the device thread takes it per block.
    mutable std::mutex mutex_;
    std::vector<Line*> lines_;
    std::vector<float> scratch_;
    std::uint64_t pulls_ = 0;
    std::uint64_t opened_ = 0;
    Tap tap_;

    // Guards the device itself; never taken inside mutex_.
    mutable std::mutex deviceMutex_;
    SDL_AudioDeviceID device_ = 0;
    bool silent_ = false;
    std::string driver_;
};

} // namespace jsoundsystem::utils
