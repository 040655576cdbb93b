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
    MixerRecorder recorder;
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
    MixerRecorder recorder;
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
    MixerRecorder recorder;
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

// Opening the sound device must leave Ctrl+C and a session's SIGTERM to end the game.
TEST_F(MixerTest, LeavesTheTerminationSignalsAlone) {
    JMusic music(tone("short.wav", 0.05));
    music.play();
    ASSERT_TRUE(eventually([] { return jsoundsystem::JSoundSystem::active() == 1; }));
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << signal;
    }
}

} // namespace
} // namespace sound_testing
