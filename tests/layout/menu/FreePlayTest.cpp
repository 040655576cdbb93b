/*
 * Drives free play from the main menu to the records page: choices are clicked, codes are typed,
 * boards are dealt and won, and the results are read back from the store. Each test starts on the
 * main menu as player 1 and moves with go() and click(), while freePlay() and awaitGame() tell
 * which screen has come up. The store behind dao() is shared with the screens, so tests that write
 * to it reload the profile or open the page afresh before they look. Campaign rows are compared
 * before and after a free win, since free play must leave them alone.
 */
#include "MenuFixture.h"

#include "layout/games/GameTestSupport.h"
#include "layout/games/boss/BossPlayer.h"
#include "layout/games/level/gFreeEnd.h"
#include "layout/items/gTextFld.h"
#include "layout/items/gTextZone.h"
#include "layout/menu/FreeBests.h"
#include "layout/menu/FreePlay.h"
#include "layout/menu/HighScores.h"
#include "rules/freeplay/PuzzleCode.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRegularExpression>

#include <algorithm>

using namespace menu_test;
using freeplay::Difficulty;
using freeplay::Game;
using freeplay::Puzzle;

namespace {

// Adds to the menu fixture a ready player, a wait for boards that are not there as soon as the
// click returns, and the checks that the binary and the sliding wins have in common.
class FreePlayTest : public MenuFixture {
protected:
    // The base set-up comes first because the player, the SQL and the screens below all rely on
    // what it prepares.
    void SetUp() override {
        MenuFixture::SetUp();
        createPlayer(1, QStringLiteral("Ana"));
        // No first-time overlays over the board.
        sql(QStringLiteral("UPDATE PROFILES SET HINTS_MAN = 'Y', TIMED = 0 WHERE PRF_ID = 1"));
        // Loaded after the UPDATE, so that the service works with the changed row and not with the
        // one createPlayer() wrote.
        service().loadProfile();
        go(QStringLiteral("MAIN"));
    }

    // Null whenever another screen is up, so the tests also use it to check that free play is, or
    // still is, the current screen.
    menu::FreePlay* freePlay() { return screenAs<menu::FreePlay>(); }

    // Waits, as the event loop runs, until the board is made and its game is shown.
    template <class T> T* awaitGame() {
        // Gives up after 20 seconds and then returns null, so a caller must assert the result
        // before using it. If a T is already on screen it returns that one at once, so the old
        // board has to be gone before a wait for a new one of the same type.
        QElapsedTimer waited;
        waited.start();
        while (!screenAs<T>() && waited.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            settle();
        }
        return screenAs<T>();
    }

    // The field is cleared first, or a code left from an earlier try would run into the new one.
    // An empty code just leaves the field empty.
    void typeCode(const QString& code) {
        items::gTextFld* field = freePlay()->codeField();
        field->clear();
        type(field, code);
    }

    // Everything the campaign keeps of a player, straight from the store.
    QStringList campaignRows() {
        // Each row becomes one text such as "PRF_ID=1|...", with the column names in it, so a
        // failed comparison shows which column changed. FREE_BESTS is left out on purpose of the
        // comparison: a free win is expected to change that table.
        QStringList rows;
        for (const char* sqlText :
             {"SELECT * FROM PROFILES ORDER BY PRF_ID", "SELECT * FROM ACHIEVEMENTS",
              "SELECT * FROM PUZZLEPIECES", "SELECT * FROM AVATAR_PROFILE"}) {
            for (const db::Row& row : dao().database().query(QString::fromLatin1(sqlText))) {
                QStringList cells;
                for (int i = 0; i < row.size(); ++i)
                    cells << row.getName(i) + QLatin1Char('=') + row.getValue(i);
                rows << cells.join(QLatin1Char('|'));
            }
        }
        return rows;
    }

    // The won free game's end: its own panel, no campaign one, and the win stored as the
    // first record of its puzzle. Null (with a failure) when the panel is missing.
    template <class Game>
    level::gFreeEnd* expectFirstWinStored(Game& game, const freeplay::Puzzle& puzzle) {
        // Inside this template Game is the type of the game's screen and hides the freeplay::Game
        // enum, which is why the puzzle's type is written out in full.
        level::gFreeEnd* end = game.freeEndPanel();
        // The ASSERT macros return without a value and so cannot be used in a function that
        // returns one; the check is an EXPECT followed by an explicit return of null.
        EXPECT_NE(end, nullptr);
        if (!end)
            return nullptr;
        EXPECT_EQ(game.endPanel(), nullptr) << "a campaign result for a free board";
        EXPECT_TRUE(end->stored());
        // The counts of exactly one hold only if player 1 has no earlier record of this game, size
        // and difficulty, so call this once per test, after the first win. The time and score must
        // be those the game itself reports.
        const freeplay::Best best = dao().getFreeBest(1, puzzle);
        EXPECT_EQ(best.played, 1);
        EXPECT_EQ(best.won, 1);
        EXPECT_EQ(best.seconds, game.playSeconds());
        EXPECT_EQ(best.score, game.score());
        return end;
    }
};

} // namespace

// The steps build on each other: each press starts from the choice the one before it left. Size 10
// survives the change from pipes to binary because both have it, while a size the new game lacks
// gives way to one it has: 6 becomes 8 in match, and 8 becomes 5 in the sliding picture.
// Reordering the steps changes what they must expect.
TEST_F(FreePlayTest, TheChoicesFollowTheGame) {
    ASSERT_NE(label(QStringLiteral("FREEPLAY")), nullptr) << "no free play on the main menu";
    click(QStringLiteral("FREEPLAY"));
    ASSERT_NE(freePlay(), nullptr);
    const struct {
        QString press;
        Puzzle expected;
        QStringList sizes;
        bool difficulties;
    } steps[] = {
        {QStringLiteral("GAME_2"), {Game::Pipes, 8}, {"SIZE_6", "SIZE_8", "SIZE_10"}, true},
        {QStringLiteral("SIZE_10"), {Game::Pipes, 10}, {"SIZE_6", "SIZE_8", "SIZE_10"}, true},
        {QStringLiteral("GAME_1"),
         {Game::Binary, 10},
         {"SIZE_6", "SIZE_8", "SIZE_10", "SIZE_12", "SIZE_14"},
         true},
        {QStringLiteral("DIFF_2"),
         {Game::Binary, 10, Difficulty::Hard},
         {"SIZE_6", "SIZE_8", "SIZE_10", "SIZE_12", "SIZE_14"},
         true},
        {QStringLiteral("SIZE_6"),
         {Game::Binary, 6, Difficulty::Hard},
         {"SIZE_6", "SIZE_8", "SIZE_10", "SIZE_12", "SIZE_14"},
         true},
        // Match has its campaign's sizes and a single difficulty.
        {QStringLiteral("GAME_3"),
         {Game::Match, 8},
         {"SIZE_8", "SIZE_10", "SIZE_12", "SIZE_14"},
         false},
        // The sliding picture's size is its difficulty.
        {QStringLiteral("GAME_4"),
         {Game::Sliding, 5, Difficulty::Hard},
         {"SIZE_3", "SIZE_4", "SIZE_5"},
         false},
        {QStringLiteral("SIZE_3"),
         {Game::Sliding, 3, Difficulty::Easy},
         {"SIZE_3", "SIZE_4", "SIZE_5"},
         false},
        {QStringLiteral("GAME_3"),
         {Game::Match, 8},
         {"SIZE_8", "SIZE_10", "SIZE_12", "SIZE_14"},
         false},
    };
    // An expected puzzle written without a difficulty takes the default of Puzzle, so going from
    // hard binary to match also checks that "Hard" is not carried along.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.press.toStdString());
        click(step.press);
        const Puzzle& chosen = freePlay()->choice();
        EXPECT_EQ(chosen.game, step.expected.game);
        EXPECT_EQ(chosen.size, step.expected.size);
        EXPECT_EQ(chosen.difficulty, step.expected.difficulty);
        QStringList shown;
        // isHidden() looks at the label's own state, so the result does not depend on whether the
        // window around it is on screen.
        for (auto* l : freePlay()->findChildren<items::gLabel*>())
            if (l->objectName().startsWith(QLatin1String("SIZE_")) && !l->isHidden())
                shown << l->objectName();
        // Sorted by the number after the five characters of "SIZE_", since as text "SIZE_10" would
        // come before "SIZE_6".
        std::sort(shown.begin(), shown.end(), [](const QString& a, const QString& b) {
            return a.mid(5).toInt() < b.mid(5).toInt();
        });
        EXPECT_EQ(shown, step.sizes);
        // The first difficulty stands for the whole row. It is looked up even where no
        // difficulties are offered, so the control must exist and merely be hidden.
        EXPECT_EQ(!freePlay()->control(QStringLiteral("DIFF_0"))->isHidden(), step.difficulties);
    }
    // The choice is kept for the next visit.
    go(QStringLiteral("MAIN"));
    go(QStringLiteral("FREEPLAY"));
    EXPECT_EQ(freePlay()->choice().game, Game::Match);
}

// Each refused code must leave the player on free play, start no board, give its own reason and
// keep the choice. The cases share one screen, so each message also has to replace the one before.
TEST_F(FreePlayTest, ABadCodeIsExplainedAndChangesNothing) {
    go(QStringLiteral("FREEPLAY"));
    click(QStringLiteral("SIZE_12"));
    // Copied before the codes are tried, so that a code which is partly applied and then refused
    // would show as a difference.
    const Puzzle before = freePlay()->choice();
    const struct {
        QString code;
        const char* messageId;
    } cases[] = {
        {QString(), "free.code.empty"},
        {QStringLiteral("1B12N-#"), "free.code.letters"},
        {QStringLiteral("1B12N-ABC"), "free.code.mistyped"},
        {QStringLiteral("7B12N-0000000K"), "free.code.version"},
    };
    for (const auto& c : cases) {
        typeCode(c.code);
        click(QStringLiteral("CODE"));
        // An ASSERT, because the next lines use the screen's pointer; had the code started a game,
        // freePlay() would be null.
        ASSERT_NE(freePlay(), nullptr) << c.messageId;
        EXPECT_FALSE(freePlay()->shuffling());
        EXPECT_EQ(freePlay()->message()->text(), service().getText(QLatin1String(c.messageId)));
        EXPECT_EQ(freePlay()->choice(), before);
    }
}

// A board by its code, won: the record has the game, the end panel says it is a new
// best, the campaign is as it was, and "Another one" deals a fresh board of the kind.
TEST_F(FreePlayTest, ACodesBoardIsPlayedWonAndRecordedWithoutTouchingTheCampaign) {
    // Taken before the board is opened, so that a change made by starting the game is caught as
    // well as one made by winning it.
    const QStringList campaignBefore = campaignRows();
    const Puzzle puzzle{Game::Binary, 8, Difficulty::Easy, 4242};
    const QString code = freeplay::PuzzleCode::encode(puzzle);
    go(QStringLiteral("FREEPLAY"));
    // Typed in lower case while the game's label must show the code as it was encoded, so letter
    // case must not matter on entry.
    typeCode(code.toLower());
    click(QStringLiteral("CODE"));
    auto* game = awaitGame<binary::gBinary>();
    ASSERT_NE(game, nullptr) << "the code's game never started";
    ASSERT_NE(game->codeLabel(), nullptr);
    EXPECT_EQ(game->codeLabel()->text(), code);
    // Exactly the code's board, on any machine.
    const freeplay::FreshBoard board = freeplay::FreshBoard::make(puzzle);
    // An 8 x 8 board has 64 cells counted row by row: cell 19 is button(2, 3), from 19 / 8 and 19
    // % 8. A negative value marks a cell with no given, and such a cell must not be shown as one.
    for (int cell = 0; cell < 64; ++cell) {
        const int given = board.binaryGivens->cell(cell);
        EXPECT_EQ(game->button(cell / 8, cell % 8)->given(), given >= 0) << cell;
        if (given >= 0) {
            EXPECT_EQ(game->button(cell / 8, cell % 8)->value(), given) << cell;
        }
    }
    // A click on the code puts it on the clipboard, exactly as shown.
    game_testing::click(game->codeLabel());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), code);

    service().realGameTime = false;
    game_testing::countDown(*game);
    ASSERT_TRUE(game_testing::playBinary(*game));
    game_testing::playOut(*game);
    ASSERT_TRUE(game->victory());
    // The victory is asserted first, as the end panel and the stored record are only expected
    // after a won game.
    level::gFreeEnd* end = expectFirstWinStored(*game, puzzle);
    ASSERT_NE(end, nullptr);
    EXPECT_NE(labelWithText(end, service().getText(QStringLiteral("free.newbest"))), nullptr);
    EXPECT_EQ(campaignRows(), campaignBefore);

    game_testing::click(end->anotherButton());
    // The won board is also a gBinary, and awaitGame() would hand it back if it were still the
    // screen. The click is settled first, and the seed compared below would give the old board
    // away.
    settle();
    auto* next = awaitGame<binary::gBinary>();
    ASSERT_NE(next, nullptr) << "no other board came";
    const auto read = freeplay::PuzzleCode::decode(next->codeLabel()->text());
    // decode() gives either a puzzle or something else, and std::get would throw on the latter, so
    // this has to be asserted first.
    ASSERT_TRUE(std::holds_alternative<Puzzle>(read));
    const Puzzle another = std::get<Puzzle>(read);
    EXPECT_EQ(another.game, puzzle.game);
    EXPECT_EQ(another.size, puzzle.size);
    EXPECT_EQ(another.difficulty, puzzle.difficulty);
    // Same kind of board, other seed: this is what tells a fresh deal from the same one dealt
    // again.
    EXPECT_NE(another.seed, puzzle.seed);
    click(QStringLiteral("FREEPLAY"));
    EXPECT_NE(freePlay(), nullptr) << "the column's way back";
}

// The pictures to slide are the first world's and those of the worlds whose boss the
// player has beaten; a code of another world's picture does not give it away.
TEST_F(FreePlayTest, TheSlidingPictureIsOneThePlayerHasWon) {
    // Collects the pictures on offer by their action names. Sorting them as text is enough here
    // because the numbers compared have one digit.
    const auto shownPictures = [&] {
        QStringList shown;
        for (auto* l : freePlay()->findChildren<items::gLabel*>())
            if (l->objectName().startsWith(QLatin1String("PICT_")) && !l->isHidden())
                shown << l->objectName();
        std::sort(shown.begin(), shown.end());
        return shown;
    };
    go(QStringLiteral("FREEPLAY"));
    click(QStringLiteral("GAME_1"));
    EXPECT_EQ(shownPictures(), QStringList()) << "pictures for a binary puzzle";
    click(QStringLiteral("GAME_4"));
    EXPECT_EQ(shownPictures(), QStringList{QStringLiteral("PICT_1")});

    // The last two values are the seed, 99, and the picture, 3.
    const Puzzle third{Game::Sliding, 4, Difficulty::Normal, 99, 3};
    typeCode(freeplay::PuzzleCode::encode(third));
    click(QStringLiteral("CODE"));
    EXPECT_FALSE(freePlay()->shuffling());
    // The message has a place for a number, filled with the picture the code asked for.
    EXPECT_EQ(freePlay()->message()->text(),
              service().getText(QStringLiteral("free.code.picture")).arg(3));
    // The refused code must not leave its picture in the choice: it stays at 1 and not 3.
    EXPECT_EQ(freePlay()->choice().picture, 1);

    // Worlds 2 and 3 won.
    dao().saveBossResult(1, QStringLiteral("1,1,1,0,0,0,0,0"), true, 0, 0);
    // The boss result was written straight to the store, so the profile is loaded again, and the
    // page is left and reopened to show the new pictures.
    service().loadProfile();
    go(QStringLiteral("MAIN"));
    go(QStringLiteral("FREEPLAY"));
    EXPECT_EQ(shownPictures(), (QStringList{QStringLiteral("PICT_1"), QStringLiteral("PICT_2"),
                                            QStringLiteral("PICT_3")}));
    // Picture 2 is chosen before the code for picture 3 is entered, so the game below shows that
    // the code wins over the choice on the page.
    click(QStringLiteral("PICT_2"));
    EXPECT_EQ(freePlay()->choice().picture, 2);
    typeCode(freeplay::PuzzleCode::encode(third));
    click(QStringLiteral("CODE"));
    auto* game = awaitGame<boss::gBoss>();
    ASSERT_NE(game, nullptr) << "a won picture's code was not played";
    // World n's picture belongs to the boss level n * 10, so picture 3 is level 30.
    EXPECT_EQ(game->record().LVL_ID, 30) << "not world 3's picture";
    EXPECT_EQ(game->grid().size(), 4);
}

// The code in a sliding board's column deals that board again, piece for piece.
TEST_F(FreePlayTest, ASlidingBoardsCodePlaysTheSameArrangement) {
    // Reads the grid cell by cell in a fixed order, 16 numbers for a 4 x 4 board, so that two
    // boards can be compared as plain lists.
    const auto arrangement = [](const boss::gBoss& game) {
        std::vector<int> cells;
        for (int a = 0; a < game.grid().size(); ++a)
            for (int b = 0; b < game.grid().size(); ++b)
                cells.push_back(game.grid().at(a, b));
        return cells;
    };
    go(QStringLiteral("FREEPLAY"));
    click(QStringLiteral("GAME_4"));
    click(QStringLiteral("SIZE_4"));
    click(QStringLiteral("NEW"));
    auto* first = awaitGame<boss::gBoss>();
    ASSERT_NE(first, nullptr) << "no sliding board came";
    ASSERT_EQ(first->grid().size(), 4);
    // The arrangement and the code are copied out now because the screen is left next and first
    // must not be used after that.
    const std::vector<int> dealt = arrangement(*first);
    const QString code = first->codeLabel()->text();

    click(QStringLiteral("FREEPLAY"));
    // Also makes sure the first board is off the screen; otherwise awaitGame() could return it and
    // the comparison would pass against itself.
    ASSERT_NE(freePlay(), nullptr) << "the column's way back";
    typeCode(code);
    click(QStringLiteral("CODE"));
    auto* again = awaitGame<boss::gBoss>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->codeLabel()->text(), code);
    // An equal code alone would not prove an equal deal, so the pieces are compared too.
    EXPECT_EQ(arrangement(*again), dealt);

    // The campaign's boss after it is the boss again, not the free board.
    go(QStringLiteral("BOSS_10"));
    // The free board was 4 x 4 with a code label. The campaign's boss is 5 x 5 without one, so
    // anything left over from free play would show here.
    auto* fight = screenAs<boss::gBoss>();
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(fight->codeLabel(), nullptr);
    EXPECT_EQ(fight->record().LVL_ID, 10);
    EXPECT_EQ(fight->grid().size(), 5);
}

// A sliding picture slid home in free play: its record is stored under its game and
// size, the end panel says it is a new best, and the campaign is as it was.
TEST_F(FreePlayTest, AFreeSlidingWinIsRecordedAndLeavesTheCampaign) {
    const QStringList campaignBefore = campaignRows();
    const Puzzle puzzle{Game::Sliding, 3, Difficulty::Easy, 31337, 1};
    go(QStringLiteral("FREEPLAY"));
    typeCode(freeplay::PuzzleCode::encode(puzzle));
    click(QStringLiteral("CODE"));
    auto* game = awaitGame<boss::gBoss>();
    ASSERT_NE(game, nullptr);
    service().realGameTime = false;
    game_testing::countDown(*game);
    game_testing::BossPlayer player(*game, service(), true);
    // Without moves the play below could not win; stopping here names the cause sooner than a
    // missing victory would.
    ASSERT_FALSE(player.plan().empty());
    player.play();
    game_testing::playOut(*game);
    ASSERT_TRUE(game->victory());

    level::gFreeEnd* end = expectFirstWinStored(*game, puzzle);
    ASSERT_NE(end, nullptr);
    // Read with plain SQL to pin down the stored form: the sliding game is kept as 4 and easy as
    // 0. Other numbers for these would no longer match records already in a player's store.
    const auto rows = dao().database().query(
        QStringLiteral("SELECT GAME, DIM, DIFFICULTY FROM FREE_BESTS WHERE PRF_ID = 1"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.get(0).get(QStringLiteral("GAME")), QStringLiteral("4"));
    EXPECT_EQ(rows.get(0).get(QStringLiteral("DIM")), QStringLiteral("3"));
    EXPECT_EQ(rows.get(0).get(QStringLiteral("DIFFICULTY")), QStringLiteral("0"));
    EXPECT_NE(labelWithText(end, service().getText(QStringLiteral("free.newbest"))), nullptr);
    EXPECT_EQ(campaignRows(), campaignBefore);

    go(QStringLiteral("BESTS"));
    EXPECT_NE(labelWithText(screen(), service().getText(QStringLiteral("menu.sliding"))), nullptr);
}

// Fills more than one page for player 1 and adds a record of another player, which must stay out
// of the list. Each size and difficulty is a row of its own.
TEST_F(FreePlayTest, TheBestsPageListsThePlayersRecordsAPageAtATime) {
    go(QStringLiteral("SCORES"));
    click(QStringLiteral("BESTS"));
    ASSERT_NE(screenAs<menu::FreeBests>(), nullptr);
    EXPECT_NE(labelWithText(screen(), service().getText(QStringLiteral("free.none"))), nullptr);

    int kinds = 0;
    for (const int size : Puzzle::sizes(Game::Binary))
        for (const Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
            // Time and score follow from the size, so a row can be recognised by its time: size 14
            // gives 74 seconds.
            dao().saveFreeResult(1, {Game::Binary, size, d, 1}, true, 60 + size, 100 * size);
            ++kinds;
        }
    // A lost game of the same kind under another seed. It must count as played, giving "1 / 2",
    // but its 5 seconds must not replace the 74 of the win, and it must add no row.
    dao().saveFreeResult(1, {Game::Binary, 14, Difficulty::Hard, 2}, false, 5, 1);
    createPlayer(2, QStringLiteral("Bo"));
    dao().saveFreeResult(2, {Game::Pipes, 6, Difficulty::Easy, 1}, true, 1, 1);
    // Ana is created again after Bo, so the page opened next is expected to be hers, with the
    // records saved above still in it.
    createPlayer(1, QStringLiteral("Ana"));

    go(QStringLiteral("BESTS"));
    EXPECT_EQ(labelWithText(screen(), service().getText(QStringLiteral("free.none"))), nullptr);
    EXPECT_NE(labelWithText(screen(), QStringLiteral("Ana")), nullptr);
    EXPECT_EQ(labelWithText(screen(), service().getText(QStringLiteral("menu.pipes"))), nullptr)
        << "another player's record";
    ASSERT_NE(labelWithText(screen(), QStringLiteral("1 / 1")), nullptr);
    ASSERT_NE(label(QStringLiteral("BESTS1")), nullptr) << "no way to the second page";
    click(QStringLiteral("BESTS1"));
    // The last record: 14 x 14 hard, won once of twice, its best from the win.
    EXPECT_NE(labelWithText(screen(), QStringLiteral("1 / 2")), nullptr);
    EXPECT_NE(labelWithText(screen(), services::AppService::formatTime(74)), nullptr);
    // Pages count from 0: BESTS1 leads to the second, so a BESTS2 would mean a third.
    EXPECT_EQ(label(QStringLiteral("BESTS2")), nullptr);
    int rows = 0;
    // The pattern is tied to both ends of the text, so only labels that are wholly "won / played"
    // count, one for each row. With five sizes and three difficulties there are 15 rows over both
    // pages.
    for (auto* l : screen()->findChildren<items::gLabel*>())
        if (QRegularExpression(QStringLiteral("^\\d+ / \\d+$")).match(l->text()).hasMatch())
            ++rows;
    EXPECT_EQ(rows, kinds - menu::FreeBests::rowsPerPage) << "the second page's rows";
    click(QStringLiteral("SCORES"));
    EXPECT_NE(screenAs<menu::HighScores>(), nullptr);
}
