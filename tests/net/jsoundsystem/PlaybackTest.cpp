#include "SoundFixture.h"

#include "net/jsoundsystem/AudioThread.h"
#include "net/jsoundsystem/JMusic.h"
#include "net/jsoundsystem/JSound.h"
#include "net/jsoundsystem/utils/Line.h"

#include <memory>

namespace sound_testing {
namespace {

using jsoundsystem::JMusic;
using jsoundsystem::JSound;
using jsoundsystem::JSoundSystem;
using jsoundsystem::utils::Mixer;

class PlaybackTest : public SoundTest {};

// A looping track goes straight from its last frame to its first: each pass starts
// exactly one file length after the one before, on the same line.
TEST_F(PlaybackTest, ALoopRestartsFromTheBeginningOnTheSameLine) {
    const int frames = 4410;
    JMusic music(tone("loop.wav", frames / 44100.0));
    MixerRecorder recorder(Mixer::Kind::Music);
    const auto linesBefore = Mixer::instance()->linesOpened();
    music.setLoop(true);
    music.play();
    ASSERT_TRUE(eventually([&] { return recorder.onsets().size() >= 5; }));
    EXPECT_EQ(Mixer::instance()->linesOpened(), linesBefore + 1);
    EXPECT_EQ(JSoundSystem::active(), 1);
    const auto onsets = recorder.onsets();
    for (std::size_t i = 1; i < onsets.size(); ++i)
        EXPECT_EQ(onsets[i] - onsets[i - 1], static_cast<std::uint64_t>(frames)) << "pass " << i;
    music.stop();
}

// A finished sound plays again from its start, each play on a line of its own.
TEST_F(PlaybackTest, PlayAfterAFinishedPlayStartsFromTheBeginning) {
    JSound effect(tone("effect.wav", 0.05));
    MixerRecorder recorder(Mixer::Kind::Effects);
    const auto linesBefore = Mixer::instance()->linesOpened();
    for (std::size_t play = 1; play <= 3; ++play) {
        effect.play();
        EXPECT_TRUE(effect.isPlaying());
        ASSERT_TRUE(eventually([&] { return !effect.isPlaying(); }));
        EXPECT_EQ(recorder.onsets().size(), play);
    }
    EXPECT_EQ(Mixer::instance()->linesOpened(), linesBefore + 3);
    EXPECT_TRUE(eventually([] { return JSoundSystem::active() == 0; }));
}

// stop ends the play after the buffer being written: what was queued is dropped, the
// line closes at once and the sound can play again.
TEST_F(PlaybackTest, StopEndsThePlayAfterTheCurrentBuffer) {
    for (bool streamed : {true, false}) {
        SCOPED_TRACE(streamed ? "music" : "effect");
        std::unique_ptr<jsoundsystem::Audio> sound;
        if (streamed)
            sound = std::make_unique<JMusic>(tone("long.wav", 5.0));
        else
            sound = std::make_unique<JSound>(tone("long.wav", 5.0));
        const Mixer::Kind kind = streamed ? Mixer::Kind::Music : Mixer::Kind::Effects;
        MixerRecorder recorder(kind);
        sound->play();
        ASSERT_TRUE(eventually([&] { return recorder.onsets().size() == 1; }));
        std::this_thread::sleep_for(50ms);
        const auto atStop = recorder.framesSeen();
        sound->stop();
        EXPECT_FALSE(sound->isPlaying());
        ASSERT_TRUE(eventually([] { return JSoundSystem::active() == 0; }, 500ms));
        // At most the buffer in hand and the device's block left after the stop.
        EXPECT_LT(recorder.lastSound(),
                  atStop + jsoundsystem::AudioThread::bufferFrames + 2 * Mixer::deviceFrames(kind));
        sound->play();
        EXPECT_TRUE(eventually([&] { return recorder.onsets().size() == 2; }));
        sound->stop();
    }
}

// Playing again right after a stop, before the thread has finished the play, still
// plays: the request is not lost.
TEST_F(PlaybackTest, PlayRightAfterStopPlaysAgain) {
    JMusic music(tone("music.wav", 2.0));
    MixerRecorder recorder(Mixer::Kind::Music);
    music.setLoop(true);
    music.play();
    ASSERT_TRUE(eventually([&] { return recorder.onsets().size() == 1; }));
    music.stop();
    music.play();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(eventually([&] { return recorder.onsets().size() == 2; }));
    EXPECT_TRUE(music.isPlaying());
    music.stop();
}

// A file at another rate is resampled: 0.1 s at 22050 Hz still lasts 0.1 s.
TEST_F(PlaybackTest, ResamplesToTheDeviceRate) {
    JSound effect(tone("slow.wav", 0.1, 22050, 1));
    MixerRecorder recorder(Mixer::Kind::Effects);
    effect.play();
    ASSERT_TRUE(eventually([&] { return !effect.isPlaying(); }));
    ASSERT_EQ(recorder.onsets().size(), 1u);
    EXPECT_NEAR(static_cast<double>(recorder.lastSound() - recorder.onsets()[0]), 4410.0, 64.0);
}

// Stopped sounds end their threads when they go; one dropped while it plays finishes
// its play first, then ends too.
TEST_F(PlaybackTest, NoThreadOutlivesItsSound) {
    const int before = JSoundSystem::threads();
    {
        JMusic music(tone("music.wav", 1.0));
        JSound effect(tone("effect.wav", 1.0));
        music.setLoop(true);
        music.play();
        effect.play();
        ASSERT_TRUE(eventually([] { return JSoundSystem::active() == 2; }));
        music.stop();
        effect.stop();
    }
    EXPECT_EQ(JSoundSystem::threads(), before);

    MixerRecorder recorder(Mixer::Kind::Effects);
    {
        JSound effect(tone("dropped.wav", 0.2));
        effect.play();
        ASSERT_TRUE(eventually([&] { return recorder.onsets().size() == 1; }));
    }
    ASSERT_TRUE(eventually([] { return JSoundSystem::active() == 0; }));
    EXPECT_NEAR(static_cast<double>(recorder.lastSound() - recorder.onsets()[0]), 8820.0, 64.0);
    EXPECT_TRUE(eventually([&] { return JSoundSystem::threads() == before; }));
}

} // namespace
} // namespace sound_testing
