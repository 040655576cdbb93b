/*
 * Drives the player store through a whole AppService on a data home set up for each test. Data
 * goes in through PlayerStore or by plain SQL, and is checked both in the stored row and in the
 * decoded Player, since a change has to reach both. The last test uses the same service for the
 * level map, the design modes and the display settings.
 */
#include "app/PlayerStore.h"
#include "app/LevelDesign.h"
#include "app/LevelMap.h"
#include "app/Settings.h"
#include "rules/level/gLevel.h"
#include "services/AppService.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using app::Player;
using app::PlayerStore;

class PlayerStoreTest : public ::testing::Test {
protected:
    // The home has to be in place before the service is made, so that the service starts up within
    // it.
    void SetUp() override {
        home = std::make_unique<testing_support::ScopedDataHome>();
        s = std::make_unique<services::AppService>(1024, 768, nullptr);
    }
    // The reverse of SetUp: the service goes while its data home still exists.
    void TearDown() override {
        s.reset();
        home.reset();
    }
    // Reads the row past PlayerStore. The map is returned by value and does not follow later
    // writes, so a test must call this again after each change.
    services::ProfileMap row(int id) { return s->dao->getProfile(id); }

    // Declared before the service on purpose: members are destroyed last to first, so the order of
    // TearDown holds even without it.
    std::unique_ptr<testing_support::ScopedDataHome> home;
    std::unique_ptr<services::AppService> s;
};

// Every field of the player, from the texts the store keeps them as.
TEST_F(PlayerStoreTest, APlayerIsDecodedFromTheStoredTexts) {
    // A blank profile must decode to usable defaults: nobody is there, yet all four switches are
    // on.
    const Player nobody = Player::of(services::DaoService::blankProfile());
    EXPECT_FALSE(nobody.exists());
    EXPECT_FALSE(nobody.current);
    EXPECT_FALSE(nobody.started); // the blank map's "false"
    EXPECT_FALSE(nobody.storySeen);
    EXPECT_FALSE(nobody.hintsExplained);
    EXPECT_FALSE(nobody.setUp());
    EXPECT_EQ(nobody.switches, (Player::Switches{true, true, true, true}));

    // Fills slot 4, so that the UPDATE below has a row to change. The switches alternate, so two
    // neighbours decoded in each other's place would show.
    PlayerStore::saveEdited(*s, 4, QStringLiteral("Ann"), 2, {false, true, false, true});
    // Yes is stored in two spellings, "1" for HINTS, MULTI and STORY but "Y" for HINTS_MAN and
    // STARTED, and the decoder must know both. Only the first pair names its type; the list takes
    // its element type from it.
    for (const auto& [column, value] : {std::pair{"SCORE", "12345"},
                                        {"PLAYTIME", "678"},
                                        {"HINTS", "1"},
                                        {"MULTI", "1"},
                                        {"HINTS_MAN", "Y"},
                                        {"STARTED", "Y"},
                                        {"STORY", "1"}})
        s->dao->database().execute(QStringLiteral("UPDATE PROFILES SET %1 = '%2' WHERE PRF_ID = 4")
                                       .arg(QLatin1String(column), QLatin1String(value)));
    const Player ann = PlayerStore::inSlot(*s, 4);
    EXPECT_EQ(ann.id, 4);
    EXPECT_EQ(ann.name, QStringLiteral("Ann"));
    // No logIn has run: saving an edited player is enough to make it the current one.
    EXPECT_TRUE(ann.current);
    EXPECT_TRUE(ann.started);
    EXPECT_TRUE(ann.storySeen);
    EXPECT_EQ(ann.totalScore, 12345);
    EXPECT_EQ(ann.totalTime, 678);
    EXPECT_EQ(ann.doll, 2);
    EXPECT_EQ(ann.switches, (Player::Switches{false, true, false, true}));
    EXPECT_TRUE(ann.hints);
    // The UPDATE above sets nothing for the clocks, so this is what a newly saved player has.
    EXPECT_FALSE(ann.clocks);
    EXPECT_TRUE(ann.multi);
    EXPECT_TRUE(ann.hintsExplained);
    ASSERT_TRUE(ann.setUp());
    EXPECT_EQ(ann.progress.seq(), row(4).value("seq"));
}

// The ways the screens change players, each followed by what the store and the player
// in memory hold afterwards.
TEST_F(PlayerStoreTest, EditingEnteringAndDeletingAPlayer) {
    PlayerStore::saveEdited(*s, 3, QStringLiteral("O'Neil"), 1, {true, false, true, false});
    services::ProfileMap stored = row(3);
    // The apostrophe is dropped, not escaped: O'Neil is kept as ONeil.
    EXPECT_EQ(stored.value("name"), QStringLiteral("ONeil"));
    EXPECT_EQ(stored.value("default"), QStringLiteral("Y"));
    // split keeps empty parts, so this wants exactly 239 commas; an empty text would count as 1.
    EXPECT_EQ(stored.value("seq").split(',').size(), 240);
    EXPECT_EQ(stored.value("effect"), QStringLiteral("0"));
    const QString seq = stored.value("seq");

    // A second save changes the switches and keeps the lists.
    PlayerStore::saveEdited(*s, 3, QStringLiteral("Neil"), 2, {false, false, true, false});
    stored = row(3);
    EXPECT_EQ(stored.value("name"), QStringLiteral("Neil"));
    EXPECT_EQ(stored.value("doll_id"), QStringLiteral("2"));
    EXPECT_EQ(stored.value("sound"), QStringLiteral("0"));
    EXPECT_EQ(stored.value("seq"), seq);

    // The story is told on the first entry only.
    EXPECT_TRUE(PlayerStore::logIn(*s, 3));
    // The first entry has already written the mark, which is why the second logIn below answers
    // false.
    EXPECT_EQ(row(3).value("story"), QStringLiteral("1"));
    EXPECT_EQ(PlayerStore::current(*s).id, 3);
    EXPECT_TRUE(PlayerStore::current(*s).storySeen);
    EXPECT_FALSE(PlayerStore::logIn(*s, 3));

    PlayerStore::saveEdited(*s, 5, QStringLiteral("Bo"), 1, {});
    // The last argument is the slot to leave out, so a player may keep his own name: seen from
    // slot 3, Bo is found in 5; seen from 5 itself the answer is 0, for nobody.
    EXPECT_EQ(PlayerStore::namesake(*s, QStringLiteral("Bo"), 3), 5);
    EXPECT_EQ(PlayerStore::namesake(*s, QStringLiteral("Bo"), 5), 0);
    EXPECT_TRUE(PlayerStore::nameTaken(*s, QStringLiteral("Neil")));

    // Slot 5 is made the current player first, so that remove must clear the player in memory as
    // well as the row.
    PlayerStore::logIn(*s, 5);
    PlayerStore::remove(*s, 5);
    EXPECT_EQ(row(5).value("name"), QStringLiteral("?"));
    EXPECT_FALSE(PlayerStore::current(*s).exists()) << "the current player was deleted";
    std::vector<app::SlotName> players = PlayerStore::everySlot(*s);
    // Empty slots are listed too, under the name "?", so slot n is found at index n - 1.
    ASSERT_EQ(players.size(), 9u);
    EXPECT_EQ(players[2].id, 3);
    EXPECT_EQ(players[2].name, QStringLiteral("Neil"));
    EXPECT_EQ(players[4].name, QStringLiteral("?"));

    // The pipes game's explanation counts for the player in memory at once.
    PlayerStore::logIn(*s, 3);
    // No slot is passed: this acts on the current player, so the logIn has to come first.
    PlayerStore::explainedHints(*s);
    EXPECT_EQ(row(3).value("hints_man"), QStringLiteral("Y"));
    EXPECT_TRUE(PlayerStore::current(*s).hintsExplained);
}

TEST_F(PlayerStoreTest, ScoresAndGearAreDecodedFromTheirRows) {
    PlayerStore::saveEdited(*s, 2, QStringLiteral("Low"), 1, {});
    PlayerStore::saveEdited(*s, 6, QStringLiteral("High"), 1, {});
    s->dao->database().execute(QStringLiteral(
        "UPDATE PROFILES SET SCORE = 900, PLAYTIME = 3600, PCT = 2.5 WHERE PRF_ID = 6"));
    const std::vector<app::ScoreLine> lines = PlayerStore::highScores(*s);
    // Of the nine slots only the two with a player get a line. High sits in the later slot but
    // must come first, so the order is not that of the slots.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].name, QStringLiteral("High"));
    EXPECT_FLOAT_EQ(lines[0].pct, 2.5f);
    EXPECT_EQ(lines[0].score, 900);
    EXPECT_EQ(lines[0].seconds, 3600);
    EXPECT_EQ(lines[1].name, QStringLiteral("Low"));

    s->dao->addGear(6, 1, QStringLiteral("helmet"));
    const std::vector<app::WornItem> worn = PlayerStore::worn(*s, 6);
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_EQ(worn[0].gearId, QStringLiteral("1"));
    EXPECT_EQ(worn[0].item, QStringLiteral("helmet"));
    // addGear was given no position, so the place on the doll has to come from the item's own
    // data.
    EXPECT_EQ(worn[0].place, QRect(367, 133, 52, 89));
    EXPECT_TRUE(PlayerStore::worn(*s, 2).empty());
}

// The map's markers and what the design modes and the display settings keep.
TEST_F(PlayerStoreTest, TheMapAndTheDesignersWritesComeBackAsStored) {
    std::vector<app::LevelMarker> markers = app::LevelMap::markers(*s->dao);
    ASSERT_EQ(markers.size(), 80u);
    EXPECT_EQ(markers[0], (app::LevelMarker{1, 0, 242, 451}));
    EXPECT_EQ(app::LevelMap::numbers(markers)[1], 1);

    app::LevelDesign::moveMarker(*s->dao, 2, 300, 310);
    // The marker with id 2 is at index 1; a move replaces the last two values and leaves the
    // second as it was.
    EXPECT_EQ(app::LevelMap::markers(*s->dao)[1], (app::LevelMarker{2, 1, 300, 310}));

    // The designer's board: the solution with every clue taken away but the first cell's.
    const auto level = s->dao->getLevel(1);
    // One entry for each cell, where -1 is a cell without a clue; a board of 6 by 6 would need 36.
    QStringList cells(level->rows * level->cols, QStringLiteral("-1"));
    cells[0] = level->binSolution.section(',', 0, 0);
    app::LevelDesign::storeBinaryBoard(*s->dao, 1, cells.join(','));
    const auto designed = s->dao->getLevel(1);
    EXPECT_EQ(designed->binData[0][0], cells[0].toInt());
    EXPECT_EQ(designed->binData[0][1], -1);
    // The far corner shows that the stored text reached the last row and column.
    EXPECT_EQ(designed->binData[level->rows - 1][level->cols - 1], -1);
    app::LevelDesign::storePipesBoard(*s->dao, 1, level->pipSolution);
    EXPECT_EQ(s->dao->getLevel(1)->pipSolution, level->pipSolution);

    // The two settings are always opposite, so one stored in the other's place would show, and the
    // second round proves that a value can be changed back.
    for (const bool full : {true, false}) {
        s->fullScreen = full;
        s->customMouse = !full;
        app::Settings::keepDisplay(*s);
        EXPECT_EQ(s->dao->isFullScreen(), full);
        EXPECT_EQ(s->dao->isCustomMouse(), !full);
    }
}

} // namespace
