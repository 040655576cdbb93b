#include "net/jsoundsystem/JSound3D.h"

#include <gtest/gtest.h>

namespace {

using jsoundsystem::JSound3D;
using jsoundsystem::Vector3f;

// Gain falls linearly from the listener to the range's edge; pan is reached fully at
// half the range to one side.
TEST(JSound3DTest, GainAndPanFollowTheDistanceToTheListener) {
    struct Case {
        Vector3f sound;
        Vector3f listener;
        float gain;
        float pan;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, 1.0f, 0.0f},
        {{400, 0, 0}, {0, 0, 0}, 0.5f, 1.0f},
        {{-200, 0, 0}, {0, 0, 0}, 0.75f, -0.5f},
        {{0, 600, 0}, {0, 0, 0}, 0.25f, 0.0f},
        {{0, 0, 800}, {0, 0, 0}, 0.0f, 0.0f},
        {{1000, 0, 0},
         {0, 0, 0},
         0.0f,
         2.5f}, // beyond the range: silent (pan is clamped by the line)
        {{100, 0, 0}, {500, 0, 0}, 0.5f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sound.x << "," << c.sound.y << "," << c.sound.z);
        EXPECT_NEAR(gainAt(c.sound, c.listener, 800.0f), c.gain, 1e-6);
        EXPECT_NEAR(panAt(c.sound, c.listener, 800.0f), c.pan, 1e-6);
    }
}

} // namespace
