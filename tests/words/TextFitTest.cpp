#include "TextFiles.h"
#include "TextLayout.h"

#include <gtest/gtest.h>

namespace {

using words::languages;

class TextFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        ASSERT_TRUE(files.load(&error)) << error.toStdString();
        ASSERT_EQ(words::gameFont(16).family(), QStringLiteral("Cardo"));
    }
    words::TextFiles files;
};

// The fit checks below trust this measurement: if the zone painted nothing (no
// font, a failed grab), every text would seem to fit.
TEST_F(TextFitTest, MeasurementSeesWhatTheZonePaints) {
    const int one = words::layoutZone(QStringLiteral("Cindermoor"), 16, 300).paintedHeight;
    const int two = words::layoutZone(QStringLiteral("Cinder\nmoor"), 16, 300).paintedHeight;
    const int big = words::layoutZone(QStringLiteral("Cindermoor"), 36, 300).paintedHeight;
    EXPECT_GT(one, 10 + 8); // below the top margin, at least a glyph's height
    EXPECT_LT(one, 10 + 30);
    EXPECT_GT(two, one + 12);
    EXPECT_GT(big, one + 12);
    EXPECT_EQ(words::layoutZone(QString(), 16, 300).paintedHeight, 0);
    EXPECT_TRUE(
        words::layoutZone(QStringLiteral("Unbreakablewordthatnolinecanhold"), 16, 120).wordTooLong);
}

// One-line labels: the text, with what the screen adds after it, must fit the
// label's box with a little air on both sides.
struct LabelBox {
    const char* id;
    int pixelSize;
    int width;
    const char* suffix; // the widest value a screen puts after the text
};

const LabelBox kLabels[] = {
    // title screen
    {"menu.open", 24, 190, ""},
    {"menu.exit", 16, 190, ""},
    {"fullscreen", 16, 160, ""},
    {"mouse", 16, 160, ""},
    // buttons, 190 wide
    {"menu.yes", 16, 190, ""},
    {"menu.no", 16, 190, ""},
    {"menu.close", 16, 190, ""},
    {"menu.start", 16, 190, ""},
    {"menu.continiue", 16, 190, ""},
    {"menu.help", 16, 190, ""},
    {"menu.back", 16, 190, ""},
    {"menu.back2", 16, 190, ""},
    {"menu.back3", 16, 190, ""},
    {"menu.levels", 16, 190, ""},
    {"menu.more", 16, 190, ""},
    {"menu.save", 16, 190, ""},
    {"menu.delete", 16, 190, ""},
    {"save.retry", 16, 190, ""},
    // main menu entries, 200 wide
    {"menu.achievements", 16, 200, ""},
    {"menu.players", 16, 200, ""},
    {"menu.highscores", 16, 200, ""},
    {"menu.story", 16, 200, ""},
    {"menu.credits", 16, 200, ""},
    {"menu.new", 16, 200, ""},
    // screen titles
    {"menu.players", 22, 250, ""},
    {"menu.achievements", 22, 250, ""},
    {"menu.story", 22, 250, ""},
    {"menu.credits", 22, 250, ""},
    {"menu.help", 22, 200, ""}, // also the title of the in-game help panel
    {"menu.welcome", 22, 250, ""},
    {"menu.highscores", 36, 250, ""},
    // totals and columns
    {"menu.completed", 16, 250, " 100.0%"},
    {"menu.completed", 20, 250, " 100.0%"},
    {"lbl.totalscore", 18, 150, ""},
    {"lbl.totaltime", 18, 150, ""},
    {"lbl.totaltime", 16, 110, ""},
    {"menu.nickname", 16, 130, ""},
    {"menu.score", 16, 130, ""},
    // profile editor
    {"menu.nickname", 16, 210, ""},
    {"menu.settings", 16, 175, ""},
    {"menu.timed", 16, 300, ""},
    {"menu.mistakes", 16, 300, ""},
    {"menu.sound", 16, 300, ""},
    {"menu.effect", 16, 300, ""},
    // level and game screens
    {"menu.level", 22, 230, ""},
    {"menu.score", 22, 230, ""},
    {"menu.joined", 20, 230, ""},
    {"menu.final", 22, 230, " 8"},
    {"lbl.levelscore", 20, 200, ""},
    {"lbl.leveltime", 20, 200, ""},
    // banners, 250 wide at 24
    {"menu.binary", 24, 250, ""},
    {"menu.pipes", 24, 250, ""},
    {"menu.match", 24, 250, ""},
    {"info.rsg0", 24, 250, ""},
    {"info.rsg1", 24, 250, ""},
    {"info.rsg2", 24, 250, ""},
    {"info.rsg3", 24, 250, ""},
    {"info.rsg4", 24, 250, ""},
    {"menu.victory", 24, 250, ""},
    {"menu.fail", 24, 250, ""},
    {"menu.bonus", 24, 250, " 12345"},
    // free play: its page, the game's column, the end panel and the records page
    {"free.title", 16, 200, ""},
    {"free.title", 22, 230, ""},
    {"free.game", 16, 250, ""},
    {"free.size", 16, 250, ""},
    {"free.difficulty", 16, 250, ""},
    {"free.easy", 16, 92, ""},
    {"free.normal", 16, 92, ""},
    {"free.hard", 16, 92, ""},
    {"free.asks.binary.easy", 13, 296, ""},
    {"free.asks.binary.normal", 13, 296, ""},
    {"free.asks.binary.hard", 13, 296, ""},
    {"free.asks.pipes.easy", 13, 296, ""},
    {"free.asks.pipes.normal", 13, 296, ""},
    {"free.asks.pipes.hard", 13, 296, ""},
    {"free.day", 22, 230, ""},
    {"free.day", 16, 250, ""},
    {"free.new", 16, 190, ""},
    {"free.day", 16, 190, ""},
    {"free.code", 16, 250, ""},
    {"free.playcode", 16, 190, ""},
    {"free.shuffling", 16, 250, ""},
    {"free.copy", 14, 230, ""},
    {"free.copied", 14, 230, ""},
    {"free.another", 16, 190, ""},
    {"free.newbest", 16, 250, ""},
    {"free.best", 16, 250, " 00:00:00.00"},
    {"free.bests", 22, 250, ""},
    {"free.bests", 16, 190, ""},
    {"free.none", 16, 250, ""},
    {"free.game", 14, 125, ""},
    {"free.sizehead", 14, 80, ""},
    {"free.difficulty", 14, 95, ""},
    {"free.easy", 14, 95, ""},
    {"free.normal", 14, 95, ""},
    {"free.hard", 14, 95, ""},
    {"free.won", 14, 82, ""},
    {"free.besttime", 14, 105, ""},
    {"free.bestscore", 14, 105, ""},
    {"menu.binary", 14, 125, ""},
    {"menu.pipes", 14, 125, ""},
    {"menu.match", 14, 125, ""},
    {"menu.sliding", 14, 125, ""},
    {"menu.binary", 16, 200, ""},
    {"menu.sliding", 16, 200, ""},
    {"free.picture", 16, 250, ""},
    {"store.unsaved", 16, 190, ""},
};

TEST_F(TextFitTest, LabelsFitTheirBoxes) {
    for (const LabelBox& box : kLabels)
        for (const QString& language : languages()) {
            const QString text =
                files.text(QString::fromLatin1(box.id), language) + QString::fromLatin1(box.suffix);
            SCOPED_TRACE(std::string(box.id) + "/" + language.toStdString());
            EXPECT_FALSE(text.contains(QLatin1Char('\n'))) << "a label shows one line";
            EXPECT_LE(words::labelWidth(text, box.pixelSize), box.width - 10)
                << "[" << text.toStdString() << "] at " << box.pixelSize << " in " << box.width;
        }
}

// Text zones: the wrapped text must stay inside the zone.
struct ZoneBox {
    QStringList parts; // ids, joined by the screen with `joint`
    const char* joint;
    const char* suffix;
    int pixelSize;
    int width;
    int height;
};

QList<ZoneBox> zoneBoxes() {
    QList<ZoneBox> boxes{
        // the dialog's message zone is 30 high: one line, whatever its descenders
        {{"confirm.exit"}, "", "", 16, 480, 40},
        {{"confirm.delete"}, "", "", 16, 480, 40},
        {{"confirm.profile"}, "", "", 16, 480, 40},
        {{"confirm.nickname"}, "", "", 16, 480, 40},
        // the bird's tips under the top frame, shown at 14: two lines even at 16
        {{"help1"}, "", "", 16, 480, 60},
        {{"help2"}, "", "", 16, 480, 60},
        {{"help3"}, "", "", 16, 480, 60},
        {{"help4"}, "", "", 16, 480, 60},
        {{"help5"}, "", "", 16, 480, 60},
        {{"help8"}, "", "", 16, 480, 60},
        {{"help6", "help7"}, " ", " 24/24", 16, 480, 60},
        // the puzzle bag's note and the level screen's bag text
        {{"help6", "help7"}, "\n\n", " 24/24", 16, 330, 120},
        {{"info.bag"}, "", "", 16, 330, 100},
        {{"menu.profiles"}, "", "", 16, 270, 105},
        // popups on the result panel; the gift's picture starts 52 below its text
        {{"menu.status"}, "", "", 16, 250, 50},
        {{"menu.achievement"}, "", "", 16, 250, 50},
        {{"gift.puzz"}, "", "", 16, 250, 52},
        {{"gift.gear"}, "", "", 16, 250, 52},
        // the card of a result that could not be saved
        {{"save.title"}, "", "", 20, 250, 50},
        {{"save.failed"}, "", "", 16, 250, 80},
        {{"save.full"}, "", "", 16, 250, 100},
        {{"save.denied"}, "", "", 16, 250, 100},
        {{"save.busy"}, "", "", 16, 250, 100},
        {{"save.nofolder"}, "", "", 16, 250, 100},
        {{"save.other"}, "", "", 16, 250, 100},
        // the title screen's card after a damaged progress file was replaced
        {{"damaged.title"}, "", "", 20, 250, 64},
        {{"damaged.told"}, "", "", 16, 250, 108},
        // the main menu's card when part of the player could not be read, every field
        {{"damaged.part.title"}, "", "", 20, 250, 64},
        {{"damaged.part.told"}, "", "", 16, 250, 108},
        {{"damaged.field.score", "damaged.field.time", "damaged.field.name", "damaged.field.share",
          "damaged.field.levels", "damaged.field.settings"},
         ", ",
         "",
         14,
         250,
         86},
        // the title screen's card when the store cannot be opened or locked, with a long
        // folder in it
        {{"store.title"}, "", "", 20, 392, 40},
        // (the folder breaks after its separators: a long one, as the card breaks it)
        {{"store.told"}, "", " /home/ a-rather-long-name/ .local/ share/ Cindermoor", 16, 392, 120},
        {{"store.unlocked"},
         "",
         " /home/ a-rather-long-name/ .local/ share/ Cindermoor",
         16,
         392,
         120},
        // the story screen
        {{"info.story1"}, "", "", 14, 300, 370},
        {{"info.story2"}, "", "", 14, 300, 212},
        // free play's messages under the code field, and a board that failed
        {{"free.code.empty"}, "", "", 14, 250, 56},
        {{"free.code.letters"}, "", "", 14, 250, 56},
        {{"free.code.mistyped"}, "", "", 14, 250, 56},
        {{"free.code.version"}, "", "", 14, 250, 56},
        {{"free.code.game"}, "", "", 14, 250, 56},
        {{"free.code.size"}, "", "", 14, 250, 56},
        {{"free.code.picture"}, "", "", 14, 250, 56},
        {{"free.failed"}, "", "", 14, 250, 56},
    };
    for (const char* medal : {"menu.none", "menu.bronze", "menu.silver", "menu.gold"})
        boxes.append({{medal}, "", "", 16, 250, 80});
    for (int k = 0; k <= 16; ++k) {
        const QString id = QStringLiteral("achievement") + QString::number(k);
        boxes.append({{id}, "", "", 16, 270, 100}); // the achievements screen
        if (k > 0)
            boxes.append({{id}, "", "", 16, 250, 80}); // the popup after a game
    }
    // Tutorial pages: the left text, and the right text down to where the page's
    // picture begins (pages 2 and 3 have theirs behind the whole text).
    const int rightHeights[] = {242, 265, 265, 99, 242, 242};
    for (int page = 1; page <= 6; ++page) {
        const QString id = QStringLiteral("help") + QString::number(page);
        boxes.append({{id + "_1"}, "", "", 16, 270, 370});
        boxes.append({{id + "_2"}, "", "", 16, 254, rightHeights[page - 1]});
    }
    // The games' help panels show both texts of their page.
    for (int page = 2; page <= 5; ++page) {
        const QString id = QStringLiteral("help") + QString::number(page);
        boxes.append({{id + "_1", id + "_2"}, "\n\n", "", 14, 228, 400});
    }
    boxes.append({{"free.sliding_1", "free.sliding_2"}, "\n\n", "", 14, 228, 400});
    return boxes;
}

TEST_F(TextFitTest, TextZonesHoldTheirTexts) {
    for (const ZoneBox& box : zoneBoxes())
        for (const QString& language : languages()) {
            QStringList texts;
            for (const QString& id : box.parts)
                texts << files.text(id, language);
            const QString text =
                texts.join(QString::fromLatin1(box.joint)) + QString::fromLatin1(box.suffix);
            SCOPED_TRACE(box.parts.join(QLatin1Char('+')).toStdString() + "/" +
                         language.toStdString());
            const words::ZoneLayout layout = words::layoutZone(text, box.pixelSize, box.width);
            EXPECT_TRUE(words::fitsZone(text, box.pixelSize, box.width, box.height))
                << layout.paintedHeight << " px high in " << box.width << " x " << box.height
                << (layout.wordTooLong ? ", a word is too long" : "");
        }
}

TEST_F(TextFitTest, StoryPagesFitTheLevelScreensBox) {
    for (int page = 1; page <= 80; ++page)
        for (const QString& language : languages()) {
            SCOPED_TRACE(std::to_string(page) + "/" + language.toStdString());
            const QString text = files.storyText(page, language);
            const words::ZoneLayout layout = words::layoutZone(text, 16, 330);
            EXPECT_TRUE(words::fitsZone(text, 16, 330, 100))
                << layout.paintedHeight << " px: " << text.toStdString();
        }
}

} // namespace
