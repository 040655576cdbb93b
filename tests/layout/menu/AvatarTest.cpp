/*
 * Checks how the doll is dressed by finding pictures at fixed places and comparing them with the
 * avatar pictures. Each test first writes a player and the gear to the database, then opens the
 * screen named by the test parameter. The places are the same for both screens, so one set of
 * checks serves both.
 */
#include "MenuFixture.h"

using namespace menu_test;

namespace {

// The main menu and the profile editor dress the doll by the same rules.
class AvatarTest : public MenuFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // A female player who owns the body (12), the sword (19), both cloaks (22, 20) and
    // the helmet (11, drawn last of the gear).
    void dressPlayer() {
        // Number 5 is also the one in the "PLAYER5" parameter and in the SQL below, so they have
        // to change together.
        createPlayer(5, QStringLiteral("Dana"), 2);
        for (const char* item : {"body", "sword", "cloak1", "cloak2", "helmet"})
            dao().addGear(5, 2, QString::fromLatin1(item));
    }

    void show() { go(QString::fromLatin1(GetParam())); }

    // Finds a label by its exact rectangle, with the layout origin added. A wrong position or size
    // therefore shows up as null.
    items::gLabel* at(int x, int y, int w, int h) {
        return labelAt(screen(), QRect(service().x0 + x, service().y0 + y, w, h));
    }
    items::gLabel* doll() { return at(192, 67, 400, 500); }

    std::optional<QPixmap> avatar(const char* name) {
        auto picture = service().images.getAvatarIcon(2, QString::fromLatin1(name));
        EXPECT_TRUE(picture.has_value()) << name;
        return picture;
    }
};

} // namespace

TEST_P(AvatarTest, GearLiesOnTheDollAndTheLargeCloakBehindIt) {
    dressPlayer();
    show();
    items::gLabel* body = at(359, 225, 68, 96);
    items::gLabel* helmet = at(360, 151, 67, 70);
    items::gLabel* sword = at(269, 302, 88, 179);
    items::gLabel* cloak1 = at(310, 207, 167, 255);
    ASSERT_TRUE(doll() && body && helmet && sword && cloak1);

    EXPECT_TRUE(samePicture(doll()->icon(), avatar("doll_"))) << "gear 12 dresses the female body";
    EXPECT_TRUE(samePicture(cloak1->icon(), avatar("cloak1")));
    EXPECT_TRUE(samePicture(sword->icon(), avatar("sword")));
    // A higher level is nearer the viewer. From front to back the order is body, helmet, doll,
    // cloak.
    EXPECT_GT(stackLevel(body), stackLevel(helmet)) << "a smaller drawing order lies higher";
    EXPECT_GT(stackLevel(helmet), stackLevel(doll()));
    EXPECT_GT(stackLevel(doll()), stackLevel(cloak1));
}

TEST_P(AvatarTest, SwordGlowsOnceAllBossesAreBeaten) {
    dressPlayer();
    // Seven of the eight are beaten, the closest case that must still give the plain sword.
    sql(QStringLiteral("UPDATE PROFILES SET BOSS = '1,1,1,1,1,1,1,0' WHERE PRF_ID = 5"));
    // The change was made behind the service's back, so the profile has to be read again before
    // the screen is built.
    service().loadProfile();
    show();
    ASSERT_NE(at(269, 302, 88, 179), nullptr);
    EXPECT_TRUE(samePicture(at(269, 302, 88, 179)->icon(), avatar("sword")));

    sql(QStringLiteral("UPDATE PROFILES SET BOSS = '1,1,1,1,1,1,1,1' WHERE PRF_ID = 5"));
    service().loadProfile();
    show();
    ASSERT_NE(at(269, 302, 88, 179), nullptr);
    EXPECT_TRUE(samePicture(at(269, 302, 88, 179)->icon(), avatar("sword_")));
}

TEST_P(AvatarTest, AnUndressedDollStandsAlone) {
    createPlayer(5, QStringLiteral("Eli"), 2);
    show();
    ASSERT_NE(doll(), nullptr);
    // Without the body gear the picture is "doll", not the "doll_" of the dressed player.
    EXPECT_TRUE(samePicture(doll()->icon(), avatar("doll")));
    EXPECT_EQ(at(310, 207, 167, 255), nullptr) << "no cloak without the gear";
}

// Runs every test above twice, once on the main menu and once in the editor of player 5.
INSTANTIATE_TEST_SUITE_P(MainAndEditor, AvatarTest, ::testing::Values("MAIN", "PLAYER5"));
