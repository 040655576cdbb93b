#include "MenuFixture.h"

#include "layout/items/gTextZone.h"
#include "layout/menu/Credits.h"
#include "layout/menu/TheEnd.h"

using namespace menu_test;

TEST_F(MenuFixture, StoryAfterAllBossesIsTheEnd) {
    createPlayer(1, QStringLiteral("Lee"));
    go(QStringLiteral("STORY"));
    EXPECT_STREQ(screen()->metaObject()->className(), "menu::Story");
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
        const QImage want = expected->scaled(1024, 768).toImage().copy(0, 0, 200, 200);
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
        EXPECT_NE(score, QStringLiteral("1234567")) << "the score is grouped";
        EXPECT_NE(
            labelWithText(screen(), service().getText(QStringLiteral("end.score")).arg(score)),
            nullptr)
            << c.bosses;
    }
}

TEST(Credits, TextsKeepTheirLineLayout) {
    const QStringList left = menu::Credits::developmentText().split('\n');
    ASSERT_EQ(left.size(), 11);
    EXPECT_EQ(left[2], QStringLiteral("Development & Engineering"));
    for (int i : {0, 1, 3, 4, 6, 7, 10})
        EXPECT_TRUE(left[i].isEmpty()) << i;
    EXPECT_FALSE(left[5].isEmpty());
    EXPECT_FALSE(left[8].isEmpty());
    EXPECT_TRUE(left[9].startsWith('(') && left[9].endsWith(')'));

    const QStringList right = menu::Credits::artText().split('\n');
    ASSERT_EQ(right.size(), 15);
    EXPECT_EQ(right[4], QStringLiteral("Artwork"));
    EXPECT_EQ(right[10], QStringLiteral("Original Music by "));
    EXPECT_TRUE(right[12].startsWith(' ') && right[12].size() > 1);
    EXPECT_TRUE(right[7].startsWith('(') && right[13].startsWith('('));
    for (int i : {0, 1, 2, 3, 5, 8, 9, 11, 14})
        EXPECT_TRUE(right[i].isEmpty()) << i;
}
