/*
 * Checks the story, ending and credits against the player's stored profile and the chosen
 * language. The tests write boss flags, doll and score into the profile row with SQL, reload the
 * profile so that the service sees them, and then open the screen. The credits screen is not
 * opened: its text is built straight from the service for each language and compared line by line
 * with the English.
 */
#include "MenuFixture.h"

#include "layout/items/gTextZone.h"
#include "layout/menu/Credits.h"
#include "layout/menu/TheEnd.h"

#include <algorithm>

using namespace menu_test;

TEST_F(MenuFixture, StoryAfterAllBossesIsTheEnd) {
    createPlayer(1, QStringLiteral("Lee"));
    go(QStringLiteral("STORY"));
    EXPECT_STREQ(screen()->metaObject()->className(), "menu::Story");
    // With all eight flags at 1, the same STORY action opens the ending instead of the story.
    sql(QStringLiteral("UPDATE PROFILES SET BOSS = '1,1,1,1,1,1,1,1' WHERE PRF_ID = 1"));
    service().loadProfile();
    go(QStringLiteral("STORY"));
    EXPECT_STREQ(screen()->metaObject()->className(), "menu::TheEnd");
    click(QStringLiteral("MAIN"));
    EXPECT_STREQ(screen()->metaObject()->className(), "menu::Main");
}

TEST_F(MenuFixture, TheEndShowsThePlayersDoll) {
    const struct {
        int doll;
        const char* picture;
    } cases[] = {{1, "the_end_m"}, {2, "the_end_f"}};
    for (const auto& c : cases) {
        createPlayer(1, QStringLiteral("Max"), c.doll);
        sql(QStringLiteral("UPDATE PROFILES SET DOLL_ID = %1 WHERE PRF_ID = 1").arg(c.doll));
        service().loadProfile();
        go(QStringLiteral("THEEND"));
        const auto expected = service().images.getIcon(QString::fromLatin1(c.picture));
        ASSERT_TRUE(expected.has_value());
        // The picture fills the screen; its top-left corner is clear of the button.
        const QImage shown = screen()->grab(QRect(0, 0, 200, 200)).toImage();
        // scaled() without further arguments ignores the aspect ratio and does not smooth. The
        // comparison is pixel for pixel, so the screen must scale its picture to the same result.
        const QImage want = expected->scaled(1024, 768).toImage().copy(0, 0, 200, 200);
        // Image equality takes in the format, so both sides are brought to RGB32, which also
        // leaves alpha out.
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
                  want.convertToFormat(QImage::Format_RGB32))
            << c.picture;
    }
}

TEST_F(MenuFixture, TheEndSaysWhetherVulcanFellAndGivesTheFinalScore) {
    const struct {
        const char* bosses;
        const char* title;
        const char* text;
    } cases[] = {{"1,1,1,1,1,1,1,1", "end.title", "end.text"},
                 // the last boss leads here lost as well
                 {"1,1,1,1,1,1,1,0", "end.title.lost", "end.text.lost"}};
    for (const auto& c : cases) {
        createPlayer(1, QStringLiteral("Ada"));
        sql(QStringLiteral("UPDATE PROFILES SET BOSS = '%1', SCORE = 1234567 WHERE PRF_ID = 1")
                .arg(QLatin1String(c.bosses)));
        service().loadProfile();
        go(QStringLiteral("THEEND"));
        EXPECT_NE(labelWithText(screen(), service().getText(QLatin1String(c.title))), nullptr)
            << c.bosses;
        const auto zones = screen()->findChildren<items::gTextZone*>();
        ASSERT_EQ(zones.size(), 1);
        EXPECT_EQ(zones[0]->text(), service().getText(QLatin1String(c.text)));
        const QString score = services::AppService::formatNumber(1234567);
        // The expected label is made with formatNumber itself, so without this check an ungrouped
        // score could pass on both sides.
        EXPECT_NE(score, QStringLiteral("1234567")) << "the score is grouped";
        EXPECT_NE(
            labelWithText(screen(), service().getText(QStringLiteral("end.score")).arg(score)),
            nullptr)
            << c.bosses;
    }
}

// The credits' two pages, line by line, in one language.
std::pair<QStringList, QStringList> creditPages(services::AppService& s, const char* language) {
    // The texts are built in the language the service holds at the call, so it is set first and
    // put back to EN once both pages are copied out.
    s.language = QString::fromLatin1(language);
    // split() keeps empty parts, so blank lines count in the line indexes checked later.
    std::pair<QStringList, QStringList> pages{menu::Credits::developmentText(s).split('\n'),
                                              menu::Credits::artText(s).split('\n')};
    s.language = QStringLiteral("EN");
    return pages;
}

TEST_F(MenuFixture, CreditsKeepTheirLineLayoutAndSpeakThePlayersLanguageAroundTheNames) {
    const auto english = creditPages(service(), "EN");
    for (const char* language : {"EN", "FR", "NL"}) {
        SCOPED_TRACE(language);
        const auto [left, right] = creditPages(service(), language);
        // The size is asserted, not just expected, because the fixed indexes that follow would run
        // past the end of a shorter list.
        ASSERT_EQ(left.size(), 11);
        for (int i : {0, 1, 3, 4, 6, 7, 10})
            EXPECT_TRUE(left[i].isEmpty()) << i;
        EXPECT_TRUE(left[9].startsWith('(') && left[9].endsWith(')'));
        ASSERT_EQ(right.size(), 15);
        EXPECT_TRUE(right[12].startsWith(' ') && right[12].size() > 1);
        EXPECT_TRUE(right[7].startsWith('(') && right[13].startsWith('('));
        for (int i : {0, 1, 2, 3, 5, 8, 9, 11, 14})
            EXPECT_TRUE(right[i].isEmpty()) << i;
        // The makers' names stay as they are; every other line (the headings and the
        // countries) is the language's own.
        const std::pair<const QStringList&, const QStringList&> pages[] = {{english.first, left},
                                                                           {english.second, right}};
        // Indexes of the name lines, one list per page, counted from 0 with the blank lines
        // included.
        const std::vector<int> names[] = {{5, 8}, {6, 12}};
        for (int page = 0; page < 2; ++page)
            for (int i = 0; i < pages[page].first.size(); ++i) {
                const QString& ours = pages[page].second[i];
                const QString& theirs = pages[page].first[i];
                const bool name =
                    std::find(names[page].begin(), names[page].end(), i) != names[page].end();
                // A line must be blank in both languages or in neither; trimming makes a line of
                // spaces count as blank.
                EXPECT_FALSE(ours.trimmed().isEmpty() != theirs.trimmed().isEmpty()) << i;
                if (name || ours.isEmpty() || QLatin1String(language) == QLatin1String("EN"))
                    EXPECT_EQ(ours, theirs) << page << "/" << i;
                else
                    EXPECT_NE(ours, theirs) << page << "/" << i << " is left in English";
            }
    }
}
