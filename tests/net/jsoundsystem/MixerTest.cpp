#include "SoundFixture.h"

#include "net/jsoundsystem/JMusic.h"
#include "net/jsoundsystem/JSound.h"
#include "util/console/Console.h"

#include <SDL.h>

#include <csignal>

namespace sound_testing {
namespace {

using jsoundsystem::JMusic;
using jsoundsystem::utils::Mixer;

class MixerTest : public SoundTest {};

// A device that stops taking frames (here: paused behind the mixer's back, as a
// vanished sound card would leave it) is given up for the silent sink, and the music
// plays on.
TEST_F(MixerTest, ADeviceThatStopsIsReplacedByTheSilentSink) {
    console::Capture capture;
    JMusic music(tone("loop.wav", 0.1));
    MixerRecorder recorder(Mixer::Kind::Music);
    music.setLoop(true);
    music.play();
    ASSERT_TRUE(eventually([&] { return recorder.onsets().size() >= 2; }));

    int paused = 0;
    for (SDL_AudioDeviceID id = 1; id < 256; ++id)
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) {
            SDL_PauseAudioDevice(id, 1);
            ++paused;
        }
    ASSERT_EQ(paused, 1);
    const std::size_t before = recorder.onsets().size();
    EXPECT_TRUE(eventually([&] { return recorder.onsets().size() >= before + 3; },
                           Mixer::stallTimeout * 4));
    EXPECT_TRUE(Mixer::instance()->isSilent());
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(capture.contains(QStringLiteral("Audio device stopped")));
    music.stop();
}

// The device is open only while something plays: each play opens it again, is heard
// from its start, and the reopened device is not taken for a lost one.
TEST_F(MixerTest, TheDeviceIsOpenOnlyWhileALinePlays) {
    console::Capture capture;
    jsoundsystem::JSound effect(tone("short.wav", 0.05));
    MixerRecorder recorder(Mixer::Kind::Effects);
    EXPECT_TRUE(eventually([] { return !Mixer::instance()->isOpen(); }));
    for (std::size_t play = 1; play <= 3; ++play) {
        SCOPED_TRACE(play);
        effect.play();
        EXPECT_TRUE(eventually([&] { return recorder.onsets().size() == play; }));
        EXPECT_TRUE(eventually([] { return !Mixer::instance()->isOpen(); }));
        EXPECT_EQ(jsoundsystem::JSoundSystem::active(), 0);
    }
    EXPECT_FALSE(capture.contains(QStringLiteral("Audio device stopped")));
}

// A line that starts soon after the last one ended finds the device still open: a
// track switch or the next click waits neither for a close nor for a new device.
TEST_F(MixerTest, ALineSoonAfterTheLastOneFindsTheDeviceOpen) {
    jsoundsystem::JSound effect(tone("short.wav", 0.05));
    MixerRecorder recorder(Mixer::Kind::Effects);
    const auto playingDevice = [] {
        for (SDL_AudioDeviceID id = 1; id < 256; ++id)
            if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING)
                return id;
        return SDL_AudioDeviceID(0);
    };
    effect.play();
    ASSERT_TRUE(eventually([&] { return recorder.onsets().size() == 1; }));
    ASSERT_TRUE(eventually([] { return jsoundsystem::JSoundSystem::active() == 0; }));
    const SDL_AudioDeviceID device = playingDevice();
    EXPECT_NE(device, 0u);
    effect.play();
    EXPECT_TRUE(eventually([&] { return recorder.onsets().size() == 2; }));
    EXPECT_EQ(playingDevice(), device);
    EXPECT_TRUE(eventually([] { return !Mixer::instance()->isOpen(); }));
}

// Music plays on a device of its own that takes large blocks, so it wakes seldom. A
// driver that gives one device at a time (SDL's silent sink is one) makes an effect
// during the music move both onto the effects' device: the effect is heard at once and
// the music plays on.
TEST_F(MixerTest, MusicPullsLargeBlocksAndSharesADriverOfOneDevice) {
    console::Capture capture;
    JMusic music(tone("loop.wav", 0.1));
    jsoundsystem::JSound effect(tone("short.wav", 0.05));
    MixerRecorder heardMusic(Mixer::Kind::Music);
    MixerRecorder heardEffects(Mixer::Kind::Effects);
    // Below the recorders' marker level: only the effect's start counts as an onset.
    music.setGain(0.6f);
    music.setLoop(true);
    music.play();
    ASSERT_TRUE(eventually([&] { return heardMusic.lastSound() > 0; }));
    EXPECT_EQ(heardMusic.lastBlock(), std::size_t(Mixer::deviceFrames(Mixer::Kind::Music)));
    EXPECT_EQ(Mixer::instance()->deviceOf(Mixer::Kind::Effects), 0u);
    EXPECT_EQ(heardEffects.framesSeen(), 0u);

    effect.play();
    EXPECT_TRUE(eventually([&] { return heardEffects.onsets().size() == 1; }));
    const auto musicSoFar = heardMusic.lastSound();
    EXPECT_TRUE(eventually([&] { return heardMusic.lastSound() > musicSoFar + 4410; }));
    EXPECT_EQ(heardMusic.lastBlock(), std::size_t(Mixer::deviceFrames(Mixer::Kind::Effects)));
    EXPECT_EQ(Mixer::instance()->deviceOf(Mixer::Kind::Music),
              Mixer::instance()->deviceOf(Mixer::Kind::Effects));
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(capture.contains(QStringLiteral("No audio output")));
    EXPECT_FALSE(capture.contains(QStringLiteral("Audio device stopped")));
    music.stop();

    // Once nothing is open, the music takes a device of its own again.
    ASSERT_TRUE(eventually([] { return !Mixer::instance()->isOpen(); }));
    music.play();
    EXPECT_TRUE(eventually([&] {
        return heardMusic.lastBlock() == std::size_t(Mixer::deviceFrames(Mixer::Kind::Music));
    }));
    music.stop();
}

// Music that starts while the effects' device waits to close takes that device on a
// driver of one device; the device then stays open for the music.
TEST_F(MixerTest, MusicStartingAsTheEffectsDeviceWaitsToCloseKeepsPlaying) {
    console::Capture capture;
    jsoundsystem::JSound effect(tone("short.wav", 0.05));
    JMusic music(tone("loop.wav", 0.1));
    MixerRecorder heardMusic(Mixer::Kind::Music);
    effect.play();
    ASSERT_TRUE(eventually([&] { return !effect.isPlaying(); }));
    ASSERT_TRUE(Mixer::instance()->isOpen());
    music.setLoop(true);
    music.play();
    std::this_thread::sleep_for(Mixer::closeAfter(Mixer::Kind::Effects) + 200ms);
    const std::size_t before = heardMusic.onsets().size();
    EXPECT_TRUE(eventually([&] { return heardMusic.onsets().size() >= before + 3; }));
    EXPECT_FALSE(capture.contains(QStringLiteral("Audio device stopped")));
    music.stop();
}

// Opening the sound device must leave Ctrl+C and a session's SIGTERM as the game found
// them: to end the game when they were the default, ignored when a shell started it in
// the background with them ignored.
TEST_F(MixerTest, LeavesTheTerminationSignalsAlone) {
    const int ending[] = {SIGINT, SIGTERM};
    struct sigaction found[2]{};
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(sigaction(ending[i], nullptr, &found[i]), 0);
    for (auto disposition : {SIG_DFL, SIG_IGN}) {
        SCOPED_TRACE(disposition == SIG_DFL ? "default" : "ignored");
        for (int signal : ending)
            std::signal(signal, disposition);
        ASSERT_TRUE(eventually([] { return !Mixer::instance()->isOpen(); }));
        JMusic music(tone("short.wav", 0.05));
        music.play();
        ASSERT_TRUE(eventually([] { return Mixer::instance()->isOpen(); }));
        for (int signal : ending) {
            struct sigaction action {};
            ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
            EXPECT_EQ(action.sa_handler, disposition) << signal;
        }
        music.stop();
    }
    for (int i = 0; i < 2; ++i)
        sigaction(ending[i], &found[i], nullptr);
}

} // namespace
} // namespace sound_testing
