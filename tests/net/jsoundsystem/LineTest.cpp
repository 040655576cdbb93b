/*
 * Drives a line directly, without a sound object, and compares what is written to it with what the
 * mixer lets out. Samples go from write through the line's controls into the mix, where a tap or
 * recorder sees them as interleaved stereo. The timing tests rely on write and drain blocking
 * while a started line is emptied at the device's pace.
 */
#include "SoundFixture.h"

#include "net/jsoundsystem/utils/Line.h"

namespace sound_testing {
namespace {

using jsoundsystem::utils::AudioFormat;
using jsoundsystem::utils::Line;
using jsoundsystem::utils::Mixer;

class LineTest : public SoundTest {};

TEST_F(LineTest, ClampsEachControlToItsRange) {
    struct Case {
        float gain, pan, volume;
        float wantGain, wantPan, wantVolume;
    };
    // The rows are the usual maximum, below range, above range and inside. Gain may go up to 2
    // while volume stops at 1, so 9 becomes 2 and 4 becomes 1.
    const Case cases[] = {
        {1.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f},
        {-1.0f, -3.0f, -0.5f, 0.0f, -1.0f, 0.0f},
        {9.0f, 2.5f, 4.0f, 2.0f, 1.0f, 1.0f},
        {0.25f, 0.5f, 0.75f, 0.25f, 0.5f, 0.75f},
    };
    Line line(AudioFormat{44100, 2}, Mixer::Kind::Effects);
    for (const Case& c : cases) {
        line.setControls(c.gain, c.pan, c.volume);
        EXPECT_EQ(line.gain(), c.wantGain);
        EXPECT_EQ(line.pan(), c.wantPan);
        EXPECT_EQ(line.volume(), c.wantVolume);
    }
}

// What a line lets into the mix: gain times volume, and pan taking one side away.
TEST_F(LineTest, AppliesGainVolumeAndPan) {
    struct Case {
        float gain, pan, volume;
        int left, right;
    };
    // Pan lowers only the side it moves away from: at 0.5 the left keeps half of 16000, or 8000,
    // and the right stays whole. Gain 2 gives 32000, still within 16 bits.
    const Case cases[] = {
        {1.0f, 0.0f, 1.0f, 16000, 16000}, {0.5f, 0.0f, 1.0f, 8000, 8000},
        {1.0f, 0.0f, 0.25f, 4000, 4000},  {1.0f, -1.0f, 1.0f, 16000, 0},
        {1.0f, 0.5f, 1.0f, 8000, 16000},  {2.0f, 0.0f, 1.0f, 32000, 32000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gain << " " << c.pan << " " << c.volume);
        std::mutex m;
        int left = 0;
        int right = 0;
        Mixer::instance()->setTap(
            Mixer::Kind::Effects, [&](const std::int16_t* frames, std::size_t count) {
                std::lock_guard lock(m);
                for (std::size_t i = 0; i < count; ++i) {
                    // Keeping the peak makes silent blocks before and after the sound irrelevant.
                    left = std::max(left, static_cast<int>(frames[2 * i]));
                    right = std::max(right, static_cast<int>(frames[2 * i + 1]));
                }
            });
        {
            Line line(AudioFormat{44100, 1}, Mixer::Kind::Effects);
            line.setControls(c.gain, c.pan, c.volume);
            line.start();
            const std::vector<std::int16_t> level(2048, 16000);
            line.write(level.data(), 2048);
            // The line is destroyed at the end of this block, so the samples have to reach the tap
            // first.
            line.drain();
        }
        // The tap refers to this round's locals and must be gone before they are.
        Mixer::instance()->setTap(Mixer::Kind::Effects, {});
        std::lock_guard lock(m);
        EXPECT_NEAR(left, c.left, 2);
        EXPECT_NEAR(right, c.right, 2);
    }
}

// A full line holds its writer back to the pace of the mixer, and drain returns only
// once the mixer has let everything out.
TEST_F(LineTest, WritePacesTheWriterAndDrainWaitsForTheMixer) {
    MixerRecorder recorder(Mixer::Kind::Effects);
    Line line(AudioFormat{44100, 2}, Mixer::Kind::Effects);
    line.start();
    // Half a second of sound more than the line holds: that half second is the wait.
    const int frames = static_cast<int>(Line::capacityFrames) + 22050;
    const auto samples = markedTone(frames, 2, 44100);
    const auto started = std::chrono::steady_clock::now();
    line.write(samples.data(), frames);
    const auto written = std::chrono::steady_clock::now() - started;
    // The extra 22050 frames take 500 ms at 44100 Hz; 100 ms of slack allows for frames being
    // taken in blocks. Both time checks are lower bounds, so a slow machine does not fail them.
    EXPECT_GT(written, 400ms);
    line.drain();
    const auto drained = std::chrono::steady_clock::now() - started;
    const auto playing = std::chrono::milliseconds(1000 * frames / 44100);
    EXPECT_GT(drained, playing - 80ms);
    ASSERT_EQ(recorder.onsets().size(), 1u);
    // Counting from the marker leaves out any silence the device let out before the line was
    // heard.
    EXPECT_GE(recorder.framesSeen() - recorder.onsets()[0],
              static_cast<std::uint64_t>(frames) - 32u);
}

// The line holds samples but is never started, so a drain that waited for them to play would have
// nothing to end its wait.
TEST_F(LineTest, DrainOnAStoppedLineReturnsAtOnce) {
    Line line(AudioFormat{44100, 2}, Mixer::Kind::Effects);
    const auto samples = markedTone(1024, 2, 44100);
    line.write(samples.data(), 1024);
    const auto started = std::chrono::steady_clock::now();
    line.drain();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 50ms);
}

} // namespace
} // namespace sound_testing
