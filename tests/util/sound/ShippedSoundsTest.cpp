/*
 * Decodes the shipped tracks and effects to their end and judges the samples themselves: format,
 * length, loudness and the seam where a track loops. Both tests find a file beside the program,
 * open it as a stream and read interleaved 16-bit stereo in blocks until no frames come back. They
 * need the real sound files in place, and take time in proportion to their length.
 */
#include "net/jsoundsystem/JSoundSystem.h"
#include "net/jsoundsystem/utils/FileStream.h"
#include "util/files/ProgramFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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
        {"sounds/boss.mp3", 60, 120},  {"sounds/type1.mp3", 60, 120}, {"sounds/type2.mp3", 60, 120},
        {"sounds/type3.mp3", 60, 120}, {"sounds/coin.wav", 0.1, 2},   {"sounds/cash.wav", 0.1, 2},
        {"sounds/clock.wav", 0.1, 2},
    };
    for (const Sound& s : sounds) {
        SCOPED_TRACE(s.name);
        const std::string path = files::beside(QString::fromLatin1(s.name)).toStdString();
        ASSERT_TRUE(JSoundSystem::isSupported(path));
        auto stream = JSoundSystem::openStream(path, s.name);
        EXPECT_EQ(stream->format().sampleRate, 44100);
        EXPECT_EQ(stream->format().channels, 2);
        // Room for 4096 stereo frames: read() counts in frames, the buffer in samples, two to a
        // frame.
        std::vector<std::int16_t> buffer(2 * 4096);
        long frames = 0;
        int peak = 0;
        // The last block may be short, so only the first 2 * n samples are valid; the rest is left
        // from the block before.
        for (int n; (n = stream->read(buffer.data(), 4096)) > 0;) {
            frames += n;
            for (int i = 0; i < 2 * n; ++i)
                peak =
                    std::max(peak, std::abs(static_cast<int>(buffer[static_cast<std::size_t>(i)])));
        }
        const double seconds = frames / 44100.0;
        EXPECT_GE(seconds, s.minSeconds);
        EXPECT_LE(seconds, s.maxSeconds);
        EXPECT_GT(peak, 16000) << "too quiet";
    }
}

// Each track loops: from its last frame back to its first the wave moves no more than
// it does anywhere inside the track, so the seam makes no click.
TEST(ShippedSoundsTest, EveryTrackLoopsWithoutAJumpAtTheSeam) {
    for (const char* name :
         {"sounds/boss.mp3", "sounds/type1.mp3", "sounds/type2.mp3", "sounds/type3.mp3"}) {
        SCOPED_TRACE(name);
        auto stream =
            JSoundSystem::openStream(files::beside(QString::fromLatin1(name)).toStdString(), name);
        std::vector<std::int16_t> all;
        std::vector<std::int16_t> buffer(2 * 4096);
        for (int n; (n = stream->read(buffer.data(), 4096)) > 0;)
            all.insert(all.end(), buffer.begin(), buffer.begin() + 2 * n);
        // More than four samples means at least three whole frames, so each channel has steps to
        // rank and the indexes below stay in range.
        ASSERT_GT(all.size(), 4u);
        for (std::size_t channel = 0; channel < 2; ++channel) {
            std::vector<int> steps;
            // Samples of the two channels alternate, so the previous one of the same channel lies
            // two places back.
            for (std::size_t i = channel + 2; i < all.size(); i += 2)
                steps.push_back(std::abs(all[i] - all[i - 2]));
            // Only the element at this rank needs its sorted place. With 10000 steps it is index
            // 9990, which leaves the nine largest above it, so a few rare spikes cannot excuse a
            // loud seam.
            std::nth_element(steps.begin(),
                             steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000),
                             steps.end());
            const int usual = steps[steps.size() * 999 / 1000];
            const int seam = std::abs(all[channel] - all[all.size() - 2 + channel]);
            EXPECT_LE(seam, usual) << "channel " << channel;
        }
    }
}

} // namespace
