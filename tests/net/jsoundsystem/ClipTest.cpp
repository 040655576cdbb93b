#include "SoundFixture.h"

#include "net/jsoundsystem/Clip.h"
#include "net/jsoundsystem/JSound.h"
#include "util/console/Console.h"

#include <stdexcept>

namespace sound_testing {
namespace {

using jsoundsystem::Clip;
using jsoundsystem::JSound;

class ClipTest : public SoundTest {};

// A clip holds its file's frames unless they are more than its limit: then it holds
// none and says so once, however often it is asked.
TEST_F(ClipTest, HoldsTheFramesWithinItsLimitAndRefusesMore) {
    const std::string file = tone("tone.wav", 0.5);
    const std::size_t samples = 22050 * 2;
    struct Case {
        const char* rule;
        std::size_t limit;
        bool refused;
    };
    const Case cases[] = {
        {"well within", samples * 4, false},
        {"exactly at the limit", samples, false},
        {"one frame over", samples - 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        console::Capture capture;
        Clip clip(file, "sounds/tone.wav", c.limit);
        EXPECT_FALSE(clip.refused()) << "nothing decoded yet";
        for (int ask = 0; ask < 2; ++ask)
            EXPECT_EQ(clip.frames()->size(), c.refused ? 0u : samples);
        EXPECT_EQ(clip.refused(), c.refused);
        EXPECT_EQ(capture.errLines().size(), c.refused ? 1 : 0);
        EXPECT_EQ(capture.contains(QStringLiteral("sounds/tone.wav")), c.refused);
    }
}

TEST_F(ClipTest, AFileNoDecoderTakesFailsWithItsName) {
    try {
        Clip clip(path("none.wav"), "sounds/none.wav", 1000);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Audio file not supported: sounds/none.wav");
    }
}

// Sounds made from one clip before anyone decoded it all start at once: one of their
// threads decodes, the others wait for it, and every one is heard from its start.
TEST_F(ClipTest, SoundsSharingAClipAllPlayIt) {
    auto clip = std::make_shared<Clip>(tone("shared.wav", 0.2), "shared.wav", 1u << 20);
    MixerRecorder recorder(jsoundsystem::utils::Mixer::Kind::Effects);
    const auto lines = jsoundsystem::utils::Mixer::instance()->linesOpened();
    std::vector<std::unique_ptr<JSound>> sounds;
    for (int i = 0; i < 4; ++i)
        sounds.push_back(std::make_unique<JSound>(clip));
    for (auto& sound : sounds)
        sound->play();
    const auto mixer = jsoundsystem::utils::Mixer::instance();
    EXPECT_TRUE(eventually([&] { return mixer->linesOpened() == lines + 4; }));
    EXPECT_TRUE(eventually([] { return jsoundsystem::JSoundSystem::active() == 0; }));
    EXPECT_GE(recorder.onsets().size(), 1u);
    EXPECT_GT(recorder.lastSound(), 0.15 * 44100);
    EXPECT_EQ(clip->frames()->size(), std::size_t(8820 * 2));
}

} // namespace
} // namespace sound_testing
