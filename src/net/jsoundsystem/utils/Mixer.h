#pragma once

#include <SDL_audio.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace jsoundsystem::utils {

class Line;

// The one device stream all lines play through (SDL audio). The device is open only
// while some line is, and a little after: with nothing to play, no thread of the sound
// library wakes.
// Tests and benchmarks can ask for SDL's "dummy" driver instead, a silent sink that
// still takes frames at real-time pace; a device that stops pulling is replaced by it.
class Mixer {
public:
    static constexpr int sampleRate = 44100;
    // One pull every 23 ms: an effect is heard within that of its play, and the
    // device thread wakes half as often as with 512.
    static constexpr int deviceFrames = 1024;
    // A line that sees no pull for this long declares the device lost; long enough
    // that a busy machine starving the audio thread is not taken for a lost device.
    static constexpr std::chrono::milliseconds stallTimeout{1500};
    // The device closes this long after its last line, on a thread of its own: closing
    // waits for the device's thread (some 70 ms), which no player should, and a track
    // switch or the next click finds the device still open.
    static constexpr std::chrono::milliseconds closeAfter{400};

    // Made on first use, kept for the rest of the run (every line holds it too).
    static std::shared_ptr<Mixer> instance();
    // From now on play into the silent sink (tests, benchmarks, CI).
    static void useSilentSink();
    // Something takes the frames: a sound server or card, or the silent sink asked for.
    // Without either, a player need not decode anything: nobody would hear it.
    static bool hasOutput();

    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Of the device opened last (none yet: the silent sink when nothing is there).
    bool isSilent() const;
    std::string driverName() const;
    bool isOpen() const;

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
    // The first line opens the device; after the last one it closes (closeAfter).
    void attach(Line* line);
    void detach(Line* line);
    // The closing thread: closes the device once it has been without lines long enough.
    void closeWhenIdle();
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
    // The real device stopped once: from then on only the silent sink.
    bool lost_ = false;
    bool complained_ = false;
    std::string driver_;
    // When the device, left without lines, is to close; none while a line plays.
    std::optional<std::chrono::steady_clock::time_point> closeAt_;
    bool quitting_ = false;
    std::condition_variable idleChanged_;
    std::thread closer_;
};

} // namespace jsoundsystem::utils
