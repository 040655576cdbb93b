/*
 * Sums the attached lines into 16-bit stereo blocks whenever an SDL device asks for one, and opens
 * and closes those devices as lines come and go. Attaching a line opens its device if needed;
 * detaching the last one sets a deadline that a separate thread acts on. deviceMutex_ covers
 * opening and closing, mutex_ covers what the device callbacks touch, and where both are needed
 * deviceMutex_ is taken first. A line's output is looked up afresh through its kind, so lines move
 * along when both kinds come to share a device.
 */
#include "net/jsoundsystem/utils/Mixer.h"

#include "net/jsoundsystem/utils/AudioFormat.h"
#include "util/console/Console.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace jsoundsystem::utils {
namespace {

std::atomic<bool>& silentForced() {
    static std::atomic<bool> forced{false};
    return forced;
}

// Whether there is anything to play on: a sound server or a sound card. Without one,
// asking the system would only fill the console with the sound library's complaints.
// Looked up once: a play should not cost a look at the file system.
bool audioOutputExists() {
    static const bool exists = [] {
        if (std::getenv("SDL_AUDIODRIVER"))
            return true;
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (runtime) {
            const std::string dir(runtime);
            for (const char* socket : {"/pulse/native", "/pipewire-0"})
                if (std::filesystem::exists(dir + socket))
                    return true;
        }
        std::error_code ignored;
        // With an error code, a missing directory gives an empty range instead of an exception.
        for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", ignored))
            if (entry.path().filename().string().rfind("pcmC", 0) == 0)
                return true;
        return false;
    }();
    return exists;
}

std::mutex& instanceMutex() {
    static std::mutex m;
    return m;
}

std::shared_ptr<Mixer>& instanceSlot() {
    static std::shared_ptr<Mixer> slot;
    return slot;
}

constexpr std::size_t indexOf(Mixer::Kind kind) {
    return kind == Mixer::Kind::Music ? 1 : 0;
}

} // namespace

std::shared_ptr<Mixer> Mixer::instance() {
    std::lock_guard lock(instanceMutex());
    std::shared_ptr<Mixer>& slot = instanceSlot();
    if (!slot)
        slot.reset(new Mixer());
    return slot;
}

void Mixer::useSilentSink() {
    silentForced() = true;
    // The pointer is copied out so that instanceMutex() is free again before the slow work of
    // reopening devices.
    std::shared_ptr<Mixer> mixer;
    {
        std::lock_guard lock(instanceMutex());
        mixer = instanceSlot();
    }
    if (!mixer)
        return;
    std::lock_guard device(mixer->deviceMutex_);
    if (mixer->isOpenLocked() && !mixer->silent_)
        mixer->reopenSilent();
}

bool Mixer::hasOutput() {
    return silentForced() || audioOutputExists();
}

// Sized for the largest pull, 8192 stereo frames or 16384 floats, so mix() need not allocate on a
// device thread for blocks up to that size.
Mixer::Mixer() : scratch_(static_cast<std::size_t>(deviceFrames(Kind::Music)) * 2) {
    for (Kind kind : {Kind::Effects, Kind::Music}) {
        outputs_[indexOf(kind)].mixer = this;
        outputs_[indexOf(kind)].kind = kind;
    }
    silent_ = silentForced() || !audioOutputExists();
    // Started last, because the thread uses the outputs and flags set up above.
    closer_ = std::thread([this] { closeWhenIdle(); });
}

Mixer::~Mixer() {
    {
        // Set under the lock, so the closing thread cannot test quitting_ and then fall asleep
        // past the notification.
        std::lock_guard device(deviceMutex_);
        quitting_ = true;
    }
    idleChanged_.notify_one();
    // Joined without deviceMutex_ held: the closing thread needs that mutex to wake up and leave
    // its loop.
    closer_.join();
    std::lock_guard device(deviceMutex_);
    closeAll();
}

std::size_t Mixer::routeOf(Kind kind) const {
    return indexOf(shared_ ? Kind::Effects : kind);
}

Mixer::Output& Mixer::outputFor(Kind kind) {
    return outputs_[routeOf(kind)];
}

// Compares the outputs that kinds route to, not the kinds, so music lines count for the effects'
// device while it is shared.
bool Mixer::playsOn(const Output& output) {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Input* line) { return &outputFor(line->kind()) == &output; });
}

// Sleeps until the earliest deadline, letting go of deviceMutex_ meanwhile, and works everything
// out again after each wake-up. If effects are due in 2000 ms and music then falls idle with 400
// ms to go, the notification from detach() shortens the sleep. A deadline cancelled by attach()
// needs no notification: the thread wakes, finds it gone and waits again.
void Mixer::closeWhenIdle() {
    std::unique_lock device(deviceMutex_);
    while (!quitting_) {
        std::optional<std::chrono::steady_clock::time_point> next;
        for (const Output& output : outputs_)
            if (output.closeAt && (!next || *output.closeAt < *next))
                next = output.closeAt;
        const auto now = std::chrono::steady_clock::now();
        if (!next) {
            idleChanged_.wait(device);
        } else if (now < *next) {
            idleChanged_.wait_until(device, *next);
        } else {
            // A device that took another kind's lines since (a driver of one device) stays.
            for (Output& output : outputs_)
                if (output.closeAt && *output.closeAt <= now) {
                    if (playsOn(output))
                        output.closeAt.reset();
                    else
                        close(output);
                }
        }
    }
}

SDL_AudioDeviceID Mixer::openDevice(Output& output, bool silent) {
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = static_cast<Uint16>(deviceFrames(output.kind));
    wanted.callback = &Mixer::onDevice;
    wanted.userdata = &output;
    // SDL's audio brings up its event system, which would otherwise take SIGINT and
    // SIGTERM for itself and leave the game deaf to them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    SDL_AudioDeviceID device = 0;
    if (!silent && audioOutputExists() && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // No allowed changes means SDL converts to the hardware's format itself, so the callback
        // can count on 16-bit stereo at 44100 Hz. A device that opens keeps its subsystem
        // reference until close(); a failed one gives it back here.
        device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device == 0)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (device == 0) {
        // Override priority is needed to win over an SDL_AUDIODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
            if (device == 0)
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        silent = true;
    }
    if (device != 0) {
        silent_ = silent;
        const char* name = SDL_GetCurrentAudioDriver();
        driver_ = name ? name : "";
    }
    return device;
}

void Mixer::open(Output& output, bool silent) {
    Output& effects = outputs_[indexOf(Kind::Effects)];
    Output& music = outputs_[indexOf(Kind::Music)];
    const Output& other = &output == &effects ? music : effects;
    output.device = openDevice(output, silent);
    // If music cannot open beside effects, it simply joins them. If effects cannot open beside
    // music, the music's large blocks would make them late, so music is closed and effects try
    // again.
    if (output.device == 0 && other.device != 0) {
        // The driver gives one device at a time (SDL's silent sink does): until both
        // are closed, both kinds play on the effects' device, as prompt as effects need.
        if (&output == &effects) {
            close(music);
            effects.device = openDevice(effects, silent);
        }
        // Locked only now, since close() above takes mutex_ itself and may set shared_ back to
        // false.
        std::lock_guard lock(mutex_);
        shared_ = true;
    }
    if (effects.device == 0 && music.device == 0) {
        // Said once: every later play would only repeat it.
        if (!complained_)
            console::err(QStringLiteral("No audio output: ") + QString::fromUtf8(SDL_GetError()));
        complained_ = true;
        return;
    }
    // SDL opens devices paused; without this the callback would not run.
    if (output.device != 0)
        SDL_PauseAudioDevice(output.device, 0);
}

// Call with deviceMutex_ held but not mutex_: SDL waits for a running callback to finish, and that
// callback may be waiting for mutex_ in mix().
void Mixer::close(Output& output) {
    output.closeAt.reset();
    if (output.device == 0)
        return;
    SDL_CloseAudioDevice(output.device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    output.device = 0;
    if (!isOpenLocked()) {
        // With nothing open the next play asks for two devices again.
        std::lock_guard lock(mutex_);
        shared_ = false;
    }
}

void Mixer::closeAll() {
    for (Output& output : outputs_)
        close(output);
}

bool Mixer::isOpenLocked() const {
    return std::any_of(outputs_.begin(), outputs_.end(),
                       [](const Output& output) { return output.device != 0; });
}

void Mixer::reopenSilent() {
    // Both close before either opens: SDL runs one driver at a time.
    closeAll();
    // Asked per output as the loop goes: if music has to share the effects' device, its lines
    // count there.
    for (Output& output : outputs_)
        if (output.device == 0 && playsOn(output))
            open(output, true);
}

void Mixer::recover(std::uint64_t seen) {
    std::lock_guard device(deviceMutex_);
    {
        std::lock_guard lock(mutex_);
        // A changed count means some device has pulled since the caller looked, so nothing is
        // replaced.
        if (pulls_ != seen)
            return;
    }
    console::err(QStringLiteral("Audio device stopped; sound continues silently"));
    // Makes attach() open the silent sink for every later device too.
    lost_ = true;
    reopenSilent();
}

bool Mixer::isSilent() const {
    std::lock_guard device(deviceMutex_);
    return silent_;
}

std::string Mixer::driverName() const {
    std::lock_guard device(deviceMutex_);
    return driver_;
}

bool Mixer::isOpen() const {
    std::lock_guard device(deviceMutex_);
    return isOpenLocked();
}

SDL_AudioDeviceID Mixer::deviceOf(Kind kind) const {
    std::lock_guard device(deviceMutex_);
    return outputs_[routeOf(kind)].device;
}

// Taps run under mutex_, so the old one is no longer running once this returns. For the same
// reason a tap must not call anything that takes mutex_, such as this method or linesOpened().
void Mixer::setTap(Kind kind, Tap tap) {
    std::lock_guard lock(mutex_);
    outputs_[indexOf(kind)].tap = std::move(tap);
}

std::uint64_t Mixer::linesOpened() const {
    std::lock_guard lock(mutex_);
    return opened_;
}

void Mixer::attach(Input* line) {
    std::lock_guard device(deviceMutex_);
    Output& output = outputFor(line->kind());
    // Cancels a pending close. deviceMutex_ stays held to the end, so the device cannot be closed
    // before the line is listed.
    output.closeAt.reset();
    if (output.device == 0)
        open(output, silentForced() || lost_);
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
    ++opened_;
}

// Once the line is erased under mutex_, no mix can reach it, so its owner may destroy it after
// this returns.
void Mixer::detach(Input* line) {
    std::lock_guard device(deviceMutex_);
    {
        std::lock_guard lock(mutex_);
        lines_.erase(std::remove(lines_.begin(), lines_.end(), line), lines_.end());
    }
    Output& output = outputFor(line->kind());
    if (playsOn(output))
        return;
    // The delay is that of the output, not the line: a last music line leaving the shared device
    // gives it the effects' 2000 ms.
    output.closeAt = std::chrono::steady_clock::now() + closeAfter(output.kind);
    idleChanged_.notify_one();
}

void SDLCALL Mixer::onDevice(void* output, Uint8* stream, int length) {
    auto& out = *static_cast<Output*>(output);
    // A stereo 16-bit frame is 4 bytes, so 4096 bytes are 1024 frames.
    out.mixer->mix(out, reinterpret_cast<std::int16_t*>(stream),
                   static_cast<std::size_t>(length) / 4);
}

void Mixer::mix(Output& output, std::int16_t* out, std::size_t frames) {
    std::lock_guard lock(mutex_);
    scratch_.assign(frames * 2, 0.0f);
    for (Input* line : lines_)
        if (&outputFor(line->kind()) == &output)
            line->mixInto(scratch_.data(), frames);
    // Lines are summed as floats and clipped once at the end: 0.75 and 0.75 make 1.5, which
    // becomes 32767, while 1.5 and -0.75 still give an exact 0.75.
    for (std::size_t i = 0; i < frames * 2; ++i)
        out[i] = toSample(scratch_[i]);
    // While the device is shared, the taps of both kinds get the same block, with effects and
    // music mixed together.
    for (const Output& tapped : outputs_)
        if (tapped.tap && &outputFor(tapped.kind) == &output)
            tapped.tap(out, frames);
    // Counted even when no line had frames, because it shows that the device is alive, not that
    // something was heard.
    ++pulls_;
}

} // namespace jsoundsystem::utils
