/*
 * Tests the achievements page for a player with number 2: which pictures are lit, the card that
 * shows a beaten boss, and the text that follows the pointer. Achievements are written through
 * dao() first and the page is opened afterwards, because an open page is not expected to change.
 * Pictures are compared with those the image service gives for the expected name.
 */
#include "MenuFixture.h"

#include "layout/items/gTextZone.h"
#include "layout/menu/Achievements.h"

#include <QEnterEvent>

using namespace menu_test;

namespace {

class AchievementsTest : public MenuFixture {
protected:
    // The base set-up comes first, since the player is created in what it prepares.
    void SetUp() override {
        MenuFixture::SetUp();
        createPlayer(2, QStringLiteral("Ivy"));
    }

    // Opens the page anew, so a pointer from an earlier call should not be used after this one. It
    // uses EXPECT because an ASSERT cannot stand in a function that returns a value.
    menu::Achievements* open() {
        go(QStringLiteral("ACHIEVEMENTS"));
        auto* screen = screenAs<menu::Achievements>();
        EXPECT_NE(screen, nullptr);
        return screen;
    }

    items::gLabel* achievement(int k) { return label(QStringLiteral("ACHIEVEMENT%1").arg(k)); }

    // Fails by itself when the picture does not exist, so a misspelt name is not taken for a wrong
    // icon.
    std::optional<QPixmap> picture(const QString& name) {
        auto p = service().images.getAchIcon(name);
        EXPECT_TRUE(p.has_value()) << name.toStdString();
        return p;
    }

    // The event is sent straight to the widget, so the result does not depend on where the real
    // pointer is.
    static void hover(QWidget* w) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(w, &enter);
    }
    static void leave(QWidget* w) {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(w, &e);
    }
    // The card is a name and a picture that must be shown or hidden together; a difference fails
    // here, whichever test asks.
    bool cardShown(menu::Achievements* s) {
        EXPECT_EQ(s->bossName()->isVisibleTo(s), s->bossPicture()->isVisibleTo(s));
        return s->bossName()->isVisibleTo(s);
    }
};

} // namespace

TEST_F(AchievementsTest, EarnedOnesShowTheirHighlightedPicture) {
    menu::Achievements* s = open();
    for (int k = 1; k <= 16; ++k) {
        ASSERT_NE(achievement(k), nullptr) << k;
        EXPECT_TRUE(samePicture(achievement(k)->icon(), picture(QStringLiteral("ach%1").arg(k))))
            << k;
    }
    EXPECT_EQ(s->description()->text(), service().getText(QStringLiteral("achievement0")));
    EXPECT_FALSE(cardShown(s));

    dao().addAchievement(2, QStringLiteral("3"));
    dao().addAchievement(2, QStringLiteral("3")); // a boss fought twice
    dao().addAchievement(2, QStringLiteral("14"));
    open();
    for (int k = 1; k <= 16; ++k) {
        const bool earned = k == 3 || k == 14;
        // The lit picture has the same name with an underscore: "ach3_" for 3, but "ach4" for 4.
        const QString name = QStringLiteral("ach%1").arg(k) + (earned ? "_" : "");
        EXPECT_TRUE(samePicture(achievement(k)->icon(), picture(name))) << k;
    }
    // Samples of the three sizes, with 8 and 9, and 13 and 14, on either side of each change.
    const struct {
        int k;
        QSize size;
    } sizes[] = {{1, {110, 110}}, {8, {110, 110}}, {9, {60, 80}}, {13, {60, 80}}, {14, {50, 50}}};
    for (const auto& c : sizes)
        EXPECT_EQ(achievement(c.k)->size(), c.size) << c.k;
}

TEST_F(AchievementsTest, AnEarnedBossAchievementShowsItsBoss) {
    dao().addAchievement(2, QStringLiteral("3"));
    dao().addAchievement(2, QStringLiteral("12"));
    menu::Achievements* s = open();

    click(QStringLiteral("ACHIEVEMENT3"));
    ASSERT_TRUE(cardShown(s));
    // Number 3 belongs to the boss stored under "elem3"; the name must not be empty or the
    // comparison after it would mean little.
    const QString boss = dao().getBossName(QStringLiteral("elem3"));
    ASSERT_FALSE(boss.isEmpty());
    EXPECT_EQ(s->bossName()->text(), boss);
    const auto portrait = service().images.getElemIcon(QStringLiteral("elem3"), 2);
    ASSERT_TRUE(portrait.has_value());
    EXPECT_TRUE(samePicture(s->bossPicture()->icon(), portrait));

    // A click on the page beside the achievements puts the card away.
    QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(40, 700));
    EXPECT_FALSE(cardShown(s));

    const struct {
        int k;
        const char* why;
    } noCard[] = {{4, "a boss never fought"}, {12, "an earned medal achievement"}};
    for (const auto& c : noCard) {
        // The card is brought up again for each row, so that its absence afterwards is due to the
        // second click.
        click(QStringLiteral("ACHIEVEMENT3"));
        ASSERT_TRUE(cardShown(s));
        click(QStringLiteral("ACHIEVEMENT%1").arg(c.k));
        EXPECT_FALSE(cardShown(s)) << c.why;
    }
}

TEST_F(AchievementsTest, PointingDescribesAnAchievement) {
    menu::Achievements* s = open();
    const QString nothing = service().getText(QStringLiteral("achievement0"));
    const QString twelve = service().getText(QStringLiteral("achievement12"));
    // Were the two texts equal, the checks below would pass even if pointing did nothing.
    ASSERT_NE(nothing, twelve);
    hover(achievement(12));
    EXPECT_EQ(s->description()->text(), twelve);
    EXPECT_EQ(achievement(12)->cursor().shape(), service().getHoverCursor().shape());
    leave(achievement(12));
    EXPECT_EQ(s->description()->text(), nothing);
}

TEST_F(AchievementsTest, NobodyLoggedInSeesNothingEarned) {
    dao().addAchievement(2, QStringLiteral("5"));
    // The achievement stays stored for player 2, but no profile is the default one any more, so
    // loadProfile finds nobody to log in.
    sql(QStringLiteral("UPDATE PROFILES SET ISDEFAULT = 'N'"));
    service().loadProfile();
    open();
    EXPECT_TRUE(samePicture(achievement(5)->icon(), picture(QStringLiteral("ach5"))));
}
