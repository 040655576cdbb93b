/*
 * Writes small audio files in several encodings, decodes them through JSoundSystem and compares
 * format, length and peak with what was written. Other tests feed it damaged files: those without
 * a usable start must be refused when the sound is constructed, while one that merely ends early
 * must play and finish. Effects (JSound) and music (JMusic) are both put through the damaged
 * cases, since each has its own constructor and playback.
 */
#include "SoundFixture.h"

#include "net/jsoundsystem/JMusic.h"
#include "net/jsoundsystem/JSound.h"
#include "net/jsoundsystem/utils/FileStream.h"

#include <QFile>

#include <algorithm>
#include <cstdlib>

namespace sound_testing {
namespace {

using jsoundsystem::JSoundSystem;

struct Encoding {
    const char* name;
    int format;
    int rate;
    int channels;
    // Lossy encodings may change the number of frames, so their length is compared with a
    // tolerance instead of exactly.
    bool lossy;
};

class DecodingTest : public SoundTest {};

// Every file comes out as 16-bit frames at its own rate and channel count (mono Ogg
// stays mono), with the length and loudness it was written with.
TEST_F(DecodingTest, DecodesEveryFormatAtItsOwnRateAndChannels) {
    const Encoding encodings[] = {
        {"stereo.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, false},
        {"mono22k.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, false},
        {"float48k.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 2, false},
        {"mono.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 1, true},
        {"stereo48k.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 48000, 2, true},
        {"stereo.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 2, true},
        {"mono22k.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 22050, 1, true},
    };
    for (const Encoding& e : encodings) {
        SCOPED_TRACE(e.name);
        // Half a second at the file's own rate, for instance 22050 frames at 44100 Hz.
        const int frames = e.rate / 2;
        std::vector<std::int16_t> samples;
        // Samples are interleaved, with the same value in every channel of a frame. The sine
        // passes through many full periods, so its peak comes very close to 16000.
        for (int i = 0; i < frames; ++i)
            for (int c = 0; c < e.channels; ++c)
                samples.push_back(static_cast<std::int16_t>(16000.0 * std::sin(i * 0.05)));
        ASSERT_TRUE(writeFile(path(e.name), e.format, e.rate, e.channels, samples));

        ASSERT_TRUE(JSoundSystem::isSupported(path(e.name)));
        auto stream = JSoundSystem::openStream(path(e.name), e.name);
        EXPECT_EQ(stream->format().sampleRate, e.rate);
        EXPECT_EQ(stream->format().channels, e.channels);
        // read() counts in frames, so the buffer needs 1024 samples for each channel: 2048 for
        // stereo.
        std::vector<std::int16_t> buffer(1024 * static_cast<std::size_t>(e.channels));
        long total = 0;
        int peak = 0;
        // The total adds up frames, while the peak search has to cover n * channels samples.
        for (int n; (n = stream->read(buffer.data(), 1024)) > 0;) {
            total += n;
            for (int i = 0; i < n * e.channels; ++i)
                peak =
                    std::max(peak, std::abs(static_cast<int>(buffer[static_cast<std::size_t>(i)])));
        }
        if (e.lossy)
            EXPECT_NEAR(total, frames, frames * 0.05);
        else
            EXPECT_EQ(total, frames);
        // Allows 13600 to 18400. The float file must land in the same range, so its samples have
        // to be scaled to 16 bits.
        EXPECT_NEAR(peak, 16000, 16000 * 0.15);
    }
}

// A file no decoder takes is refused when the sound is made, with its name, and
// leaves nothing running.
TEST_F(DecodingTest, RefusesFilesThatAreNotAudio) {
    // The file closes when the lambda returns, so the bytes are on disk before anything tries to
    // decode them.
    auto writeBytes = [this](const std::string& name, const QByteArray& bytes) {
        QFile f(QString::fromStdString(path(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    ASSERT_TRUE(writeFile(path("whole.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2,
                          markedTone(4410, 2, 44100)));
    QFile whole(QString::fromStdString(path("whole.wav")));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray wav = whole.readAll();
    writeBytes("empty.wav", {});
    writeBytes("text.mp3",
               QByteArray("This is not music at all, only a few words.\n").repeated(40));
    writeBytes("noise.ogg", QByteArray("\x13\x77\xfe\x01\x99", 5).repeated(400));
    // Twenty bytes end inside the 44-byte WAV header, so no sample data is left at all.
    writeBytes("header-cut.wav", wav.left(20));

    // Taken before the attempts, so a thread started by a constructor that then throws would show
    // up in the comparison at the end.
    const int threadsBefore = JSoundSystem::threads();
    for (const char* name :
         {"missing.wav", "empty.wav", "text.mp3", "noise.ogg", "header-cut.wav"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(JSoundSystem::isSupported(path(name)));
        // The message carries the second constructor argument, the display name, and not the path
        // on disk.
        const std::string expected = std::string("Audio file not supported: sounds/") + name;
        try {
            jsoundsystem::JSound effect(path(name), std::string("sounds/") + name);
            ADD_FAILURE() << "effect made of " << name;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), expected);
        }
        // Music is refused in its constructor too, without waiting for play().
        try {
            jsoundsystem::JMusic music(path(name), std::string("sounds/") + name);
            ADD_FAILURE() << "music made of " << name;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), expected);
        }
    }
    EXPECT_EQ(JSoundSystem::threads(), threadsBefore);
    EXPECT_EQ(JSoundSystem::active(), 0);
}

// A file cut off in the middle of its data plays what it has and ends.
TEST_F(DecodingTest, PlaysATruncatedFileToWhereItStops) {
    ASSERT_TRUE(writeFile(path("long.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2,
                          markedTone(44100, 2, 44100)));
    // Keeps the 44-byte header and 4410 frames of 4 bytes each (two channels of 16 bits), 17684
    // bytes in all. The header still announces 44100 frames, so the data stops after a tenth of
    // the promised second.
    QFile::resize(QString::fromStdString(path("long.wav")), 44 + 4 * 4410);
    for (bool streamed : {false, true}) {
        SCOPED_TRACE(streamed ? "music" : "effect");
        std::unique_ptr<jsoundsystem::Audio> sound;
        if (streamed)
            sound = std::make_unique<jsoundsystem::JMusic>(path("long.wav"));
        else
            sound = std::make_unique<jsoundsystem::JSound>(path("long.wav"));
        sound->play();
        // The time limit turns a sound that waits for the missing frames into a failed check
        // instead of an endless test.
        EXPECT_TRUE(eventually([&] { return !sound->isPlaying(); }, 2000ms));
    }
}

} // namespace
} // namespace sound_testing
