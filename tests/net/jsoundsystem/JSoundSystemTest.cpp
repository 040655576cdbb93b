/*
 * Checks the two shared settings of the sound system, the distance and the limit on active sounds:
 * values out of range throw with an exact message, and the limit decides whether a new sound
 * starts. Plays take effect asynchronously, so the active count is polled. Both settings outlive a
 * test and have to be put back.
 */
#include "SoundFixture.h"

#include "net/jsoundsystem/JSound.h"

#include <limits>
#include <memory>
#include <stdexcept>

namespace sound_testing {
namespace {

using jsoundsystem::JSound;
using jsoundsystem::JSoundSystem;

class JSoundSystemTest : public SoundTest {
protected:
    void TearDown() override {
        // The looping sounds go first, since the base class waits for the active count to reach 0.
        // The limit comes last: with 33 sounds still active, setting 32 would be refused.
        sounds_.clear();
        SoundTest::TearDown();
        JSoundSystem::setLimit(JSoundSystem::defaultLimit);
    }

    // n looping sounds, each holding a line.
    void occupy(int n) {
        const std::string file = tone("busy.wav", 0.2);
        for (int i = 0; i < n; ++i) {
            sounds_.push_back(std::make_unique<JSound>(file));
            // Without the loop, the 0.2 s file could end before the count reaches n.
            sounds_.back()->setLoop(true);
            sounds_.back()->play();
        }
        ASSERT_TRUE(eventually([&] { return JSoundSystem::active() == n; }));
    }

    std::vector<std::unique_ptr<JSound>> sounds_;
};

TEST_F(JSoundSystemTest, RefusesADistanceBelowOne) {
    JSoundSystem::setDistance(800.0f);
    // NaN compares false with everything, so a plain d < 1 check would let it through.
    for (float d : {0.99f, 0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(d);
        try {
            JSoundSystem::setDistance(d);
            ADD_FAILURE() << "distance accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Distance cannot be less than 1");
        }
        EXPECT_EQ(JSoundSystem::distance(), 800.0f);
    }
    JSoundSystem::setDistance(1.0f);
    EXPECT_EQ(JSoundSystem::distance(), 1.0f);
    // TearDown restores only the limit.
    JSoundSystem::setDistance(JSoundSystem::defaultDistance);
}

TEST_F(JSoundSystemTest, RefusesANegativeLimitOrOneBelowTheSoundsInUse) {
    try {
        JSoundSystem::setLimit(-1);
        ADD_FAILURE() << "negative limit accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Cannot set number of channels to negative.");
    }
    occupy(2);
    try {
        JSoundSystem::setLimit(1);
        ADD_FAILURE() << "limit below the sounds in use accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Cannot set channels to 1 because 2 is already in use.");
    }
    EXPECT_EQ(JSoundSystem::limit(), JSoundSystem::defaultLimit);
    JSoundSystem::setLimit(2);
    EXPECT_EQ(JSoundSystem::limit(), 2);
}

// Only more than the limit (32) of active sounds keeps a new one from starting.
TEST_F(JSoundSystemTest, ANewSoundStartsUpToTheLimitOnly) {
    struct Case {
        int active;
        bool starts;
    };
    // 32 is not more than the limit, 33 is. occupy(33) still succeeds because its last sound
    // starts with 32 active.
    for (Case c : {Case{32, true}, Case{33, false}}) {
        SCOPED_TRACE(c.active);
        occupy(c.active);
        JSound effect(tone("new.wav", 0.1));
        effect.play();
        EXPECT_EQ(effect.isPlaying(), c.starts);
        // The refused case sits out the full 300 ms to show that the count does not reach 34.
        EXPECT_EQ(eventually([&] { return JSoundSystem::active() == c.active + 1; }, 300ms),
                  c.starts);
        sounds_.clear();
        ASSERT_TRUE(eventually([] { return JSoundSystem::active() <= 1; }));
        effect.stop();
        ASSERT_TRUE(eventually([] { return JSoundSystem::active() == 0; }));
    }
}

} // namespace
} // namespace sound_testing
