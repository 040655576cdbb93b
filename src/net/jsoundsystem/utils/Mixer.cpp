#include "net/jsoundsystem/utils/Mixer.h"

#include "net/jsoundsystem/utils/AudioFormat.h"
#include "net/jsoundsystem/utils/Line.h"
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
    std::shared_ptr<Mixer> mixer;
    {
        std::lock_guard lock(instanceMutex());
        mixer = instanceSlot();
    }
    if (!mixer)
        return;
    std::lock_guard device(mixer->deviceMutex_);
    if (mixer->device_ != 0 && !mixer->silent_) {
        mixer->closeDevice();
        mixer->openDevice(true);
    }
}

bool Mixer::hasOutput() {
    return silentForced() || audioOutputExists();
}

Mixer::Mixer() : scratch_(static_cast<std::size_t>(deviceFrames) * 2) {
    silent_ = silentForced() || !audioOutputExists();
    closer_ = std::thread([this] { closeWhenIdle(); });
}

Mixer::~Mixer() {
    {
        std::lock_guard device(deviceMutex_);
        quitting_ = true;
    }
    idleChanged_.notify_one();
    closer_.join();
    std::lock_guard device(deviceMutex_);
    closeDevice();
}

void Mixer::closeWhenIdle() {
    std::unique_lock device(deviceMutex_);
    while (!quitting_) {
        if (!closeAt_) {
            idleChanged_.wait(device);
        } else if (std::chrono::steady_clock::now() < *closeAt_) {
            idleChanged_.wait_until(device, *closeAt_);
        } else {
            closeAt_.reset();
            closeDevice();
        }
    }
}

void Mixer::openDevice(bool silent) {
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = deviceFrames;
    wanted.callback = &Mixer::onDevice;
    wanted.userdata = this;
    // SDL's audio brings up its event system, which would otherwise take SIGINT and
    // SIGTERM for itself and leave the game deaf to them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    if (!silent && audioOutputExists() && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device_ == 0)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (device_ == 0) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
            device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        silent = true;
    }
    if (device_ == 0) {
        // Said once: every later play would only repeat it.
        if (!complained_)
            console::err(QStringLiteral("No audio output: ") + QString::fromUtf8(SDL_GetError()));
        complained_ = true;
        return;
    }
    silent_ = silent;
    const char* name = SDL_GetCurrentAudioDriver();
    driver_ = name ? name : "";
    SDL_PauseAudioDevice(device_, 0);
}

void Mixer::closeDevice() {
    if (device_ == 0)
        return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
}

void Mixer::recover(std::uint64_t seen) {
    std::lock_guard device(deviceMutex_);
    {
        std::lock_guard lock(mutex_);
        if (pulls_ != seen)
            return;
    }
    console::err(QStringLiteral("Audio device stopped; sound continues silently"));
    lost_ = true;
    closeDevice();
    openDevice(true);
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
    return device_ != 0;
}

void Mixer::setTap(Tap tap) {
    std::lock_guard lock(mutex_);
    tap_ = std::move(tap);
}

std::uint64_t Mixer::linesOpened() const {
    std::lock_guard lock(mutex_);
    return opened_;
}

void Mixer::attach(Line* line) {
    std::lock_guard device(deviceMutex_);
    closeAt_.reset();
    if (device_ == 0)
        openDevice(silentForced() || lost_);
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
    ++opened_;
}

void Mixer::detach(Line* line) {
    std::lock_guard device(deviceMutex_);
    {
        std::lock_guard lock(mutex_);
        lines_.erase(std::remove(lines_.begin(), lines_.end(), line), lines_.end());
        if (!lines_.empty())
            return;
    }
    closeAt_ = std::chrono::steady_clock::now() + closeAfter;
    idleChanged_.notify_one();
}

void SDLCALL Mixer::onDevice(void* self, Uint8* stream, int length) {
    static_cast<Mixer*>(self)->mix(reinterpret_cast<std::int16_t*>(stream),
                                   static_cast<std::size_t>(length) / 4);
}

void Mixer::mix(std::int16_t* out, std::size_t frames) {
    std::lock_guard lock(mutex_);
    scratch_.assign(frames * 2, 0.0f);
    for (Line* line : lines_)
        line->mixInto(scratch_.data(), frames);
    for (std::size_t i = 0; i < frames * 2; ++i)
        out[i] = toSample(scratch_[i]);
    if (tap_)
        tap_(out, frames);
    ++pulls_;
}

} // namespace jsoundsystem::utils
