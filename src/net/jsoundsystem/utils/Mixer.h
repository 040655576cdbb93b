#pragma once

#include <SDL_audio.h>

#include <array>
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

// Mixes every line into the device streams (SDL audio): one for effects, one for
// music. An effect must be heard within a short pull of its play; a track plays just
// as well a fifth of a second late, and a device that takes it in large blocks wakes
// an eighth as often. A driver that gives only one device at a time plays both kinds
// on the effects' one while both are wanted. Each device is open only while some
// line plays on it, and a little after: with nothing to play, no thread of the sound
// library wakes.
// Tests and benchmarks can ask for SDL's "dummy" driver instead, a silent sink that
// still takes frames at real-time pace; a device that stops pulling is replaced by it.
class Mixer {
public:
    enum class Kind { Effects, Music };

    // What the mixer plays from (a line), seen only through what mixing needs.
    class Input {
    public:
        virtual Kind kind() const = 0;
        // Called with the mixer's lock held: adds up to `frames` of the input's frames
        // into out (stereo).
        virtual void mixInto(float* out, std::size_t frames) = 0;

    protected:
        ~Input() = default;
    };

    static constexpr int sampleRate = 44100;
    // Frames a device takes per pull. Effects: one pull every 23 ms, so an effect is
    // heard within that of its play. Music: every 186 ms, half a line's buffer.
    static constexpr int deviceFrames(Kind kind) { return kind == Kind::Music ? 8192 : 1024; }
    // A line that sees no pull for this long declares the device lost; long enough
    // that a busy machine starving the audio thread, or a sound server slow to start a
    // stream (PulseAudio's null sink renders two seconds ahead), is not taken for one.
    static constexpr std::chrono::milliseconds stallTimeout{3000};
    // A device closes this long after its last line, on a thread of its own: closing
    // waits for the device's thread (some 70 ms), which no player should. A track
    // switch finds the music's device still open, and so does the next click of a
    // player at play: opening and closing a device for every click costs more than
    // keeping it, and a menu left alone still goes quiet.
    static constexpr std::chrono::milliseconds closeAfter(Kind kind) {
        return std::chrono::milliseconds(kind == Kind::Music ? 400 : 2000);
    }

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
    // Some device is open.
    bool isOpen() const;
    // The device lines of this kind play on: their own, or the effects' one.
    SDL_AudioDeviceID deviceOf(Kind kind) const;

    // Sees every block of mixed frames (stereo) as it leaves the device lines of this
    // kind play on, on that device's thread. An empty tap removes it.
    using Tap = std::function<void(const std::int16_t* frames, std::size_t count)>;
    void setTap(Kind kind, Tap tap);

    // Lines taken to play since start-up.
    std::uint64_t linesOpened() const;

private:
    friend class Line;

    struct Output {
        Mixer* mixer = nullptr;
        Kind kind = Kind::Effects;
        // Guarded by deviceMutex_.
        SDL_AudioDeviceID device = 0;
        // When the device, left without lines, is to close; none while a line plays.
        std::optional<std::chrono::steady_clock::time_point> closeAt;
        // Guarded by mutex_.
        Tap tap;
    };

    Mixer();
    static void SDLCALL onDevice(void* output, Uint8* stream, int length);
    void mix(Output& output, std::int16_t* out, std::size_t frames);
    // The output lines of this kind play on (either lock held).
    std::size_t routeOf(Kind kind) const;
    Output& outputFor(Kind kind);
    // A line's first play opens its device; after the last one it closes (closeAfter).
    void attach(Input* line);
    void detach(Input* line);
    // Some line plays on this output (deviceMutex_ held).
    bool playsOn(const Output& output);
    // The closing thread: closes a device once it has been without lines long enough.
    void closeWhenIdle();
    // Moves to the silent sink unless a device pulled again since `seen`.
    void recover(std::uint64_t seen);
    // With deviceMutex_ held: opens the output's device, or plays its kind on the other
    // one when the driver will not give two.
    void open(Output& output, bool silent);
    SDL_AudioDeviceID openDevice(Output& output, bool silent);
    void close(Output& output);
    void closeAll();
    bool isOpenLocked() const;
    // Closes every device and opens the silent sink for what still plays.
    void reopenSilent();

    // Guards the lines, their buffers, the outputs' taps and pulls, and shared_; each
    // device thread takes it per block.
    mutable std::mutex mutex_;
    std::vector<Input*> lines_;
    // The devices take turns at mixing, under mutex_.
    std::vector<float> scratch_;
    // Blocks mixed by any device: what the lines' stall watch counts.
    std::uint64_t pulls_ = 0;
    std::uint64_t opened_ = 0;

    // Guards the devices; never taken inside mutex_.
    mutable std::mutex deviceMutex_;
    std::array<Output, 2> outputs_;
    // Music plays on the effects' device, until no device is open (written with both
    // locks held).
    bool shared_ = false;
    bool silent_ = false;
    // The real device stopped once: from then on only the silent sink.
    bool lost_ = false;
    bool complained_ = false;
    std::string driver_;
    bool quitting_ = false;
    std::condition_variable idleChanged_;
    std::thread closer_;
};

} // namespace jsoundsystem::utils
