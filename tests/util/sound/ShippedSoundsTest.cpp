#include "net/jsoundsystem/JSoundSystem.h"
#include "net/jsoundsystem/utils/FileStream.h"
#include "util/files/ProgramFiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using jsoundsystem::JSoundSystem;

// The sounds the build puts beside the program: all open, the tracks last a minute
// or two, the effects are short.
TEST(ShippedSoundsTest, EverySoundBesideTheProgramOpens) {
    struct Sound {
        const char* name;
        double minSeconds;
        double maxSeconds;
    };
    const Sound sounds[] = {
        {"sounds/boss.mp3", 60, 120},  {"sounds/type1.mp3", 60, 120},
        {"sounds/type2.mp3", 60, 120}, {"sounds/type3.mp3", 60, 120},
        {"sounds/coin.wav", 0.1, 2},   {"sounds/cash.wav", 0.1, 2},
        {"sounds/clock.wav", 0.1, 2},
    };
    for (const Sound& s : sounds) {
        SCOPED_TRACE(s.name);
        const std::string path = files::beside(QString::fromLatin1(s.name)).toStdString();
        ASSERT_TRUE(JSoundSystem::isSupported(path));
        auto stream = JSoundSystem::openStream(path, s.name);
        EXPECT_EQ(stream->format().sampleRate, 44100);
        EXPECT_EQ(stream->format().channels, 2);
        std::vector<std::int16_t> buffer(2 * 4096);
        long frames = 0;
        int peak = 0;
        for (int n; (n = stream->read(buffer.data(), 4096)) > 0;) {
            frames += n;
            for (int i = 0; i < 2 * n; ++i)
                peak = std::max(peak, std::abs(static_cast<int>(buffer[static_cast<std::size_t>(i)])));
        }
        const double seconds = frames / 44100.0;
        EXPECT_GE(seconds, s.minSeconds);
        EXPECT_LE(seconds, s.maxSeconds);
        EXPECT_GT(peak, 16000) << "too quiet";
    }
}

} // namespace
