// Sound figures: the CPU cost of decoding and of playing music with effects, and how
// soon an effect is heard after play(), all along the game's own path (SoundPlayer).
//   bench_sound [seconds of play, default 60] [--device: use the sound card if any]
#include "net/jsoundsystem/JMusic.h"
#include "net/jsoundsystem/JSoundSystem.h"
#include "net/jsoundsystem/utils/FileStream.h"
#include "net/jsoundsystem/utils/Mixer.h"
#include "util/files/ProgramFiles.h"
#include "util/sound/SoundPlayer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

using namespace jsoundsystem;
using Clock = std::chrono::steady_clock;

namespace {

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::string beside(const char* name) {
    return files::beside(QString::fromLatin1(name)).toStdString();
}

// Decoding alone, as fast as it goes: CPU per minute of music.
void decoding() {
    const double start = cpuSeconds();
    auto stream = JSoundSystem::openStream(beside("sounds/boss.mp3"), "sounds/boss.mp3");
    std::vector<std::int16_t> buffer(2 * 1024);
    long frames = 0;
    const long minute = 60L * stream->format().sampleRate;
    for (int n; frames < minute && (n = stream->read(buffer.data(), 1024)) > 0;)
        frames += n;
    const double cpu = cpuSeconds() - start;
    const double audio = static_cast<double>(frames) / stream->format().sampleRate;
    std::printf("decode: %.1f s of MP3 in %.3f s CPU = %.2f %% of one core while playing\n", audio,
                cpu, 100.0 * cpu / audio);
}

// Music playing, an effect every second: CPU of the whole process over the wall time.
void playing(int seconds) {
    sound::SoundPlayer player;
    const double cpuStart = cpuSeconds();
    const auto wallStart = Clock::now();
    player.setSwitches(1, 1);
    for (int s = 0; s < seconds; ++s) {
        player.play(QStringLiteral("E"), QStringLiteral("sounds/coin.wav"));
        std::this_thread::sleep_until(wallStart + std::chrono::seconds(s + 1));
    }
    const double cpu = cpuSeconds() - cpuStart;
    const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
    player.stopAll();
    std::printf("play: %d s of music + an effect a second: %.3f s CPU = %.2f %% of one core "
                "(target < 2 %%)\n",
                seconds, cpu, 100.0 * cpu / wall);
}

// From SoundPlayer::play of an effect (which decodes it) to its first sample leaving
// the effects' mixer, with `quiet` between plays: a short one finds the device open,
// a long one lets it close, so the play opens it. With `music`, a track plays all the
// while, as on a menu, though at no gain, so that only the effect is heard.
void latency(std::chrono::milliseconds quiet, int trials, bool music, const char* what) {
    std::unique_ptr<JMusic> track;
    if (music) {
        track = std::make_unique<JMusic>(beside("sounds/type1.mp3"), "sounds/type1.mp3");
        track->setGain(0.0f);
        track->setLoop(true);
        track->play();
    }
    auto mixer = utils::Mixer::instance();
    std::atomic<bool> heard{false};
    Clock::time_point heardAt;
    mixer->setTap(utils::Mixer::Kind::Effects, [&](const std::int16_t* frames, std::size_t count) {
        if (heard)
            return;
        for (std::size_t i = 0; i < 2 * count; ++i)
            if (frames[i] != 0) {
                heardAt = Clock::now();
                heard = true;
                return;
            }
    });
    sound::SoundPlayer player;
    std::vector<double> delays;
    for (int trial = 0; trial < trials; ++trial) {
        // Start at different points of the device's period.
        std::this_thread::sleep_for(quiet + std::chrono::microseconds(3100 * (trial % 7)));
        heard = false;
        const auto playedAt = Clock::now();
        player.play(QStringLiteral("E"), QStringLiteral("sounds/coin.wav"));
        while (!heard)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        delays.push_back(std::chrono::duration<double, std::milli>(heardAt - playedAt).count());
        player.stopAll();
        while (JSoundSystem::active() > (track ? 1 : 0))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    mixer->setTap(utils::Mixer::Kind::Effects, {});
    std::sort(delays.begin(), delays.end());
    std::printf("latency, %s: play() to first sample out of the mixer: median %.1f ms, worst "
                "%.1f ms of %zu (target < 30 ms)\n",
                what, delays[delays.size() / 2], delays.back(), delays.size());
}

// How long the event thread is held by a track switch (opening the new track and
// ending the old one's thread).
void switching() {
    sound::SoundPlayer player;
    player.setSwitches(1, 1);
    double worst = 0.0;
    double total = 0.0;
    const int switches = 20;
    for (int i = 0; i < switches; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        const auto start = Clock::now();
        player.switchMusic(QStringLiteral("S"), i % 2 ? QStringLiteral("sounds/boss.mp3")
                                                      : QStringLiteral("sounds/type1.mp3"));
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        worst = std::max(worst, ms);
        total += ms;
    }
    player.stopAll();
    std::printf("switchMusic: the event thread waits %.2f ms on average, %.2f ms at worst\n",
                total / switches, worst);
}

} // namespace

int main(int argc, char** argv) {
    int seconds = 60;
    bool device = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--device") == 0)
            device = true;
        else
            seconds = std::max(1, std::atoi(argv[i]));
    }
    if (!device)
        utils::Mixer::useSilentSink();
    decoding();
    latency(std::chrono::milliseconds(0), 30, false, "device open");
    auto mixer = utils::Mixer::instance();
    std::printf("output: %s%s\n", mixer->driverName().c_str(),
                mixer->isSilent() ? " (silent sink)" : "");
    const auto closed =
        utils::Mixer::closeAfter(utils::Mixer::Kind::Effects) + std::chrono::milliseconds(200);
    latency(closed, 10, false, "device closed");
    latency(closed, 10, true, "effects' device closed, music playing");
    switching();
    playing(seconds);
    return 0;
}
