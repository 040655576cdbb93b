/*
 * Drives a SoundPlayer over short sound files and watches what reaches the mixer: which track is
 * current, how many sounds are active, how many lines were opened and when a sound sets in.
 * Playing goes on in other threads, so an expected change is polled for with eventually(), while
 * the absence of one is checked after a short sleep or a timeout. The counts belong to the whole
 * process, so a test waits for them to settle before it takes a baseline or goes on.
 */
#include "net/jsoundsystem/SoundFixture.h"

#include "net/jsoundsystem/JSound.h"
#include "util/console/Console.h"
#include "util/files/ProgramFiles.h"
#include "util/sound/SoundPlayer.h"

#include <QDir>

#include <functional>
#include <memory>

namespace sound_testing {
namespace {

using jsoundsystem::JSoundSystem;
using jsoundsystem::utils::Mixer;
using sound::SoundPlayer;

// These names are relative to the program folder that SetUp sets, and they appear unchanged in the
// error messages. This one is the main track, which the player starts by itself when music is
// switched on for the first time.
const QString boss = QStringLiteral("sounds/boss.mp3");
const QString type1 = QStringLiteral("sounds/type1.mp3");
const QString type2 = QStringLiteral("sounds/type2.mp3");
const QString coin = QStringLiteral("sounds/coin.wav");

// A program folder of its own with short tracks (real MP3) and an effect.
class SoundPlayerTest : public SoundTest {
protected:
    // The player already exists when this runs, since it is built with the fixture. That works
    // because it opens a file only when a call asks for a sound.
    void SetUp() override {
        ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("sounds")));
        for (const char* name : {"sounds/boss.mp3", "sounds/type1.mp3", "sounds/type2.mp3"})
            ASSERT_TRUE(writeFile(path(name), SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 2,
                                  markedTone(44100, 2, 44100, 400)));
        tone("sounds/coin.wav", 0.1);
        files::setProgramDir(dir_.path());
    }
    // The player goes first, while the program folder and the base fixture it may still be using
    // are in place.
    void TearDown() override {
        player_.reset();
        files::setProgramDir(QString());
        SoundTest::TearDown();
    }

    // Held by pointer so that a test can put a new player in its place, or destroy it midway and
    // look at what remains.
    std::unique_ptr<SoundPlayer> player_ = std::make_unique<SoundPlayer>();
};

// The switches read 1 from the start, yet no track begins until setSwitches is called, as the
// first row of the next test shows.
TEST_F(SoundPlayerTest, StartsWithBothSwitchesOnAndNothingPlaying) {
    EXPECT_EQ(player_->musicOn(), 1);
    EXPECT_EQ(player_->effectsOn(), 1);
    EXPECT_TRUE(player_->currentTrack().isEmpty());
    EXPECT_FALSE(player_->isMusicPlaying());
}

// The rules for the music track, one row each: what the player does, then which track
// is current and whether it plays.
TEST_F(SoundPlayerTest, MusicFollowsTheSwitchAndTheTrackSwitches) {
    struct Case {
        const char* rule;
        std::function<void(SoundPlayer&)> act;
        QString track;
        bool playing;
    };
    const Case cases[] = {
        {"the first load starts the main track", [](SoundPlayer& p) { p.setSwitches(1, 1); }, boss,
         true},
        {"music off: no track starts", [](SoundPlayer& p) { p.setSwitches(0, 1); }, QString(),
         false},
        {"music off: switchMusic changes nothing",
         [](SoundPlayer& p) {
             p.setSwitches(0, 1);
             p.switchMusic(QStringLiteral("S"), type1);
         },
         QString(), false},
        {"a game switches to its own track",
         [](SoundPlayer& p) {
             p.setSwitches(1, 1);
             p.switchMusic(QStringLiteral("S"), type1);
         },
         type1, true},
        {"only kind S switches",
         [](SoundPlayer& p) {
             p.setSwitches(1, 1);
             // Kind E is for effects, so the call is ignored and the main track plays on.
             p.switchMusic(QStringLiteral("E"), type1);
         },
         boss, true},
        {"music switched off stops the track",
         [](SoundPlayer& p) {
             p.setSwitches(1, 1);
             p.switchMusic(QStringLiteral("S"), type1);
             p.setSwitches(0, 1);
         },
         type1, false},
        {"while stopped, switchMusic does nothing",
         [](SoundPlayer& p) {
             p.setSwitches(1, 1);
             p.switchMusic(QStringLiteral("S"), type1);
             p.setSwitches(0, 1);
             // The request for type2 is dropped, not kept for later: the current track remains the
             // one that was stopped.
             p.switchMusic(QStringLiteral("S"), type2);
         },
         type1, false},
        {"music on again restarts the last track, not the screen's",
         [](SoundPlayer& p) {
             p.setSwitches(1, 1);
             p.switchMusic(QStringLiteral("S"), type1);
             p.setSwitches(0, 1);
             p.switchMusic(QStringLiteral("S"), type2);
             // Turning music on resumes with the current track, which is still type1, because the
             // request for type2 came while music was off.
             p.setSwitches(1, 1);
         },
         type1, true},
        {"stopAll stops the music",
         [](SoundPlayer& p) {
             p.setSwitches(1, 1);
             // Stopping does not clear the current track, so its name is still boss although
             // nothing plays.
             p.stopAll();
         },
         boss, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // A new player for each row, so no switch or track carries over. The old one is destroyed
        // only after the new one is made.
        player_ = std::make_unique<SoundPlayer>();
        c.act(*player_);
        EXPECT_EQ(player_->currentTrack(), c.track);
        EXPECT_EQ(player_->isMusicPlaying(), c.playing);
        // Polled, because the count covers the whole process and the sounds of the previous row's
        // player may take a moment to leave it.
        EXPECT_TRUE(eventually([&] { return JSoundSystem::active() == (c.playing ? 1 : 0); }));
    }
}

// Switching to the track that plays leaves it playing where it is; switching back to
// the main track and into a game starts the game's track from its beginning.
TEST_F(SoundPlayerTest, SwitchingKeepsTheSameTrackAndRestartsAnother) {
    // Made before the music starts, so that the first onset is recorded too.
    MixerRecorder recorder(Mixer::Kind::Music);
    player_->setSwitches(1, 1);
    ASSERT_TRUE(eventually([&] { return recorder.onsets().size() == 1; }));
    const auto lines = Mixer::instance()->linesOpened();
    player_->switchMusic(QStringLiteral("S"), boss);
    // Nothing is expected to happen, so there is no event to wait for: the pause gives a wrongly
    // reopened line time to show up.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(Mixer::instance()->linesOpened(), lines);
    EXPECT_EQ(recorder.onsets().size(), 1u);

    // The first switch of a pass asks for the track already playing and adds no onset; the other
    // two add one each. The total goes from 1 to 3 to 5.
    for (int entry = 1; entry <= 2; ++entry) {
        const std::size_t before = recorder.onsets().size();
        player_->switchMusic(QStringLiteral("S"), boss);
        player_->switchMusic(QStringLiteral("S"), type1);
        EXPECT_TRUE(eventually([&] { return recorder.onsets().size() == before + 1; }));
        EXPECT_EQ(player_->currentTrack(), type1);
        player_->switchMusic(QStringLiteral("S"), boss);
        EXPECT_TRUE(eventually([&] { return recorder.onsets().size() == before + 2; }));
    }
    // One music object at a time.
    EXPECT_TRUE(eventually([] { return JSoundSystem::active() == 1; }));
}

// The limit is tested against the sounds active before the new one: with 32 it still plays and
// becomes the 33rd, with 33 it is refused.
TEST_F(SoundPlayerTest, EffectsPlayOnlyWithTheirSwitchOnAndBelowTheLimit) {
    struct Case {
        const char* rule;
        int effects;
        int busy; // sounds already holding a line
        bool plays;
    };
    const Case cases[] = {
        {"effects on", 1, 0, true},
        {"effects off", 0, 0, false},
        {"32 sounds active", 1, 32, true},
        {"33 sounds active", 1, 33, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const auto mixer = Mixer::instance();
        const auto linesBefore = mixer->linesOpened();
        std::vector<std::unique_ptr<jsoundsystem::JSound>> busy;
        for (int i = 0; i < c.busy; ++i) {
            busy.push_back(std::make_unique<jsoundsystem::JSound>(path("sounds/coin.wav")));
            // The effect lasts a tenth of a second. Without the loop the first sounds would end
            // before the last had started, and the count would never hold.
            busy.back()->setLoop(true);
            busy.back()->play();
        }
        ASSERT_TRUE(eventually([&] { return JSoundSystem::active() == c.busy; }));
        // A line reaches the mixer once its buffer is full.
        ASSERT_TRUE(eventually([&] { return mixer->linesOpened() == linesBefore + c.busy; }));
        // Music stays off, so any line opened after this point can only be the effect's.
        player_->setSwitches(0, c.effects);
        const auto lines = mixer->linesOpened();
        player_->play(QStringLiteral("E"), coin);
        // A sound that plays ends the wait early; a refused one uses up the whole 300 ms before
        // the answer is no.
        EXPECT_EQ(eventually([&] { return mixer->linesOpened() > lines; }, 300ms), c.plays);
        busy.clear();
        player_->stopAll();
        // The next row counts its busy sounds from zero, so every sound of this one must be gone
        // first.
        ASSERT_TRUE(eventually([] { return JSoundSystem::active() == 0; }));
    }
}

// A file no decoder takes fails the caller's action with its name and changes nothing.
TEST_F(SoundPlayerTest, AFileThatCannotBeOpenedFailsTheActionOnly) {
    // Only a runtime_error with exactly this text passes. The message is a std::string, so the
    // comparison is of characters and not of pointers.
    auto failsWith = [](const std::function<void()>& act, const std::string& message) {
        try {
            act();
            ADD_FAILURE() << "no error for " << message;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), message);
        }
    };
    player_->setSwitches(1, 1);
    failsWith([&] { player_->switchMusic(QStringLiteral("S"), QStringLiteral("sounds/none.mp3")); },
              "Audio file not supported: sounds/none.mp3");
    // The failed switch leaves the old track both current and playing, so a bad file does not cost
    // the player the music.
    EXPECT_EQ(player_->currentTrack(), boss);
    EXPECT_TRUE(player_->isMusicPlaying());
    failsWith([&] { player_->play(QStringLiteral("E"), QStringLiteral("sounds/none.wav")); },
              "Audio file not supported: sounds/none.wav");
    EXPECT_TRUE(player_->isMusicPlaying());
    player_->stopAll();

    // A new player that has not yet loaded the main track, so that removing the file makes its
    // very first start fail.
    player_ = std::make_unique<SoundPlayer>();
    ASSERT_TRUE(QFile::remove(QString::fromStdString(path("sounds/boss.mp3"))));
    failsWith([&] { player_->setSwitches(1, 1); }, "Audio file not supported: sounds/boss.mp3");
    EXPECT_FALSE(player_->isMusicPlaying());
}

// An effect is read from its file once: its later plays come from memory, even with
// the file gone. A file past the size limit is refused with one line, however often
// it is asked for, opens no line, and leaves the other effects playing.
TEST_F(SoundPlayerTest, EffectsAreReadOnceAndAHugeFileIsRefused) {
    console::Capture capture;
    MixerRecorder recorder(Mixer::Kind::Effects);
    player_->setSwitches(0, 1);
    player_->play(QStringLiteral("E"), coin);
    ASSERT_TRUE(eventually([&] { return recorder.onsets().size() == 1; }));
    // The first play must be over before the file is removed; then the second can only come from
    // memory.
    ASSERT_TRUE(eventually([] { return JSoundSystem::active() == 0; }));
    ASSERT_TRUE(QFile::remove(QString::fromStdString(path("sounds/coin.wav"))));
    player_->play(QStringLiteral("E"), coin);
    EXPECT_TRUE(eventually([&] { return recorder.onsets().size() == 2; }));
    ASSERT_TRUE(eventually([] { return JSoundSystem::active() == 0; }));

    const QString huge = QStringLiteral("sounds/huge.wav");
    tone("sounds/huge.wav", 0.1);
    {
        QFile file(QString::fromStdString(path("sounds/huge.wav")));
        // One byte past the limit, put onto a file that was a good sound of the same length as the
        // coin, so its size is the reason for the refusal. The block closes the file before the
        // player opens it.
        ASSERT_TRUE(file.resize(SoundPlayer::maxEffectBytes + 1));
    }
    const auto lines = Mixer::instance()->linesOpened();
    for (int i = 0; i < 3; ++i)
        player_->play(QStringLiteral("E"), huge);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(Mixer::instance()->linesOpened(), lines);
    // Three requests but one line: the refusal is remembered, so a repeated effect does not flood
    // the console.
    EXPECT_EQ(capture.errLines().filter(QStringLiteral("sounds/huge.wav")).size(), 1)
        << capture.lines().join(QLatin1Char('\n')).toStdString();
    player_->play(QStringLiteral("E"), coin);
    EXPECT_TRUE(eventually([&] { return recorder.onsets().size() == 3; }));
}

// With both switches off nothing holds a sound device open, whatever played before.
TEST_F(SoundPlayerTest, SwitchedOffTheDevicesClose) {
    player_->setSwitches(1, 1);
    player_->switchMusic(QStringLiteral("S"), type1);
    player_->play(QStringLiteral("E"), coin);
    ASSERT_TRUE(eventually([] { return Mixer::instance()->isOpen(); }));
    player_->setSwitches(0, 0);
    EXPECT_TRUE(eventually([] { return !Mixer::instance()->isOpen(); }));
    // Not polled: once the device has closed, no sound may still count as active.
    EXPECT_EQ(JSoundSystem::active(), 0);
}

TEST_F(SoundPlayerTest, NoThreadSurvivesStopAllAndTheEnd) {
    // Taken as a baseline because threads from elsewhere in the process may already be running.
    const int before = JSoundSystem::threads();
    player_->setSwitches(1, 1);
    player_->play(QStringLiteral("E"), coin);
    player_->switchMusic(QStringLiteral("S"), type1);
    // The two are the effect and type1; the main track that type1 replaced must have left the
    // count.
    ASSERT_TRUE(eventually([] { return JSoundSystem::active() == 2; }));
    player_->stopAll();
    player_.reset();
    // Checked without waiting, so the player's threads must have ended by the time its destructor
    // returns; only the count of active sounds may lag behind.
    EXPECT_EQ(JSoundSystem::threads(), before);
    EXPECT_TRUE(eventually([] { return JSoundSystem::active() == 0; }));
}

} // namespace
} // namespace sound_testing
