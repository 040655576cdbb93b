#include "MenuFixture.h"

#include "layout/games/GameTestSupport.h"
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

class FreePlayTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        createPlayer(1, QStringLiteral("Ana"));
        // No first-time overlays over the board.
        sql(QStringLiteral("UPDATE PROFILES SET HINTS_MAN = 'Y', TIMED = 0 WHERE PRF_ID = 1"));
        service().loadProfile();
        go(QStringLiteral("MAIN"));
    }

    menu::FreePlay* freePlay() { return screenAs<menu::FreePlay>(); }

    // Waits, as the event loop runs, until the board is made and its game is shown.
    template <class T> T* awaitGame() {
        QElapsedTimer waited;
        waited.start();
        while (!screenAs<T>() && waited.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            settle();
        }
        return screenAs<T>();
    }

    void typeCode(const QString& code) {
        items::gTextFld* field = freePlay()->codeField();
        field->clear();
        type(field, code);
    }

    // Everything the campaign keeps of a player, straight from the store.
    QStringList campaignRows() {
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
};

} // namespace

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
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.press.toStdString());
        click(step.press);
        const Puzzle& chosen = freePlay()->choice();
        EXPECT_EQ(chosen.game, step.expected.game);
        EXPECT_EQ(chosen.size, step.expected.size);
        EXPECT_EQ(chosen.difficulty, step.expected.difficulty);
        QStringList shown;
        for (auto* l : freePlay()->findChildren<items::gLabel*>())
            if (l->objectName().startsWith(QLatin1String("SIZE_")) && !l->isHidden())
                shown << l->objectName();
        std::sort(shown.begin(), shown.end(), [](const QString& a, const QString& b) {
            return a.mid(5).toInt() < b.mid(5).toInt();
        });
        EXPECT_EQ(shown, step.sizes);
        EXPECT_EQ(!freePlay()->control(QStringLiteral("DIFF_0"))->isHidden(), step.difficulties);
    }
    // The choice is kept for the next visit.
    go(QStringLiteral("MAIN"));
    go(QStringLiteral("FREEPLAY"));
    EXPECT_EQ(freePlay()->choice().game, Game::Match);
}

TEST_F(FreePlayTest, ABadCodeIsExplainedAndChangesNothing) {
    go(QStringLiteral("FREEPLAY"));
    click(QStringLiteral("SIZE_12"));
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
        ASSERT_NE(freePlay(), nullptr) << c.messageId;
        EXPECT_FALSE(freePlay()->shuffling());
        EXPECT_EQ(freePlay()->message()->text(), service().getText(QLatin1String(c.messageId)));
        EXPECT_EQ(freePlay()->choice(), before);
    }
}

// A board by its code, won: the record has the game, the end panel says it is a new
// best, the campaign is as it was, and "Another one" deals a fresh board of the kind.
TEST_F(FreePlayTest, ACodesBoardIsPlayedWonAndRecordedWithoutTouchingTheCampaign) {
    const QStringList campaignBefore = campaignRows();
    const Puzzle puzzle{Game::Binary, 8, Difficulty::Easy, 4242};
    const QString code = freeplay::PuzzleCode::encode(puzzle);
    go(QStringLiteral("FREEPLAY"));
    typeCode(code.toLower());
    click(QStringLiteral("CODE"));
    auto* game = awaitGame<binary::gBinary>();
    ASSERT_NE(game, nullptr) << "the code's game never started";
    ASSERT_NE(game->codeLabel(), nullptr);
    EXPECT_EQ(game->codeLabel()->text(), code);
    // Exactly the code's board, on any machine.
    const freeplay::FreshBoard board = freeplay::FreshBoard::make(puzzle);
    for (int cell = 0; cell < 64; ++cell) {
        const int given = board.binaryGivens->cell(cell);
        EXPECT_EQ(game->button(cell / 8, cell % 8)->given(), given >= 0) << cell;
        if (given >= 0) {
            EXPECT_EQ(game->button(cell / 8, cell % 8)->value(), given) << cell;
        }
    }
    game_testing::click(game->codeLabel());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), code);

    service().realGameTime = false;
    game_testing::countDown(*game);
    ASSERT_TRUE(game_testing::playBinary(*game));
    game_testing::playOut(*game);
    ASSERT_TRUE(game->victory());
    level::gFreeEnd* end = game->freeEndPanel();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(game->endPanel(), nullptr) << "a campaign result for a free board";
    EXPECT_TRUE(end->stored());
    const freeplay::Best best = dao().getFreeBest(1, puzzle);
    EXPECT_EQ(best.played, 1);
    EXPECT_EQ(best.won, 1);
    EXPECT_EQ(best.seconds, game->playSeconds());
    EXPECT_EQ(best.score, game->score());
    EXPECT_NE(labelWithText(end, service().getText(QStringLiteral("free.newbest"))), nullptr);
    EXPECT_EQ(campaignRows(), campaignBefore);

    game_testing::click(end->anotherButton());
    settle();
    auto* next = awaitGame<binary::gBinary>();
    ASSERT_NE(next, nullptr) << "no other board came";
    const auto read = freeplay::PuzzleCode::decode(next->codeLabel()->text());
    ASSERT_TRUE(std::holds_alternative<Puzzle>(read));
    const Puzzle another = std::get<Puzzle>(read);
    EXPECT_EQ(another.game, puzzle.game);
    EXPECT_EQ(another.size, puzzle.size);
    EXPECT_EQ(another.difficulty, puzzle.difficulty);
    EXPECT_NE(another.seed, puzzle.seed);
    click(QStringLiteral("FREEPLAY"));
    EXPECT_NE(freePlay(), nullptr) << "the column's way back";
}

TEST_F(FreePlayTest, TheBestsPageListsThePlayersRecordsAPageAtATime) {
    go(QStringLiteral("SCORES"));
    click(QStringLiteral("BESTS"));
    ASSERT_NE(screenAs<menu::FreeBests>(), nullptr);
    EXPECT_NE(labelWithText(screen(), service().getText(QStringLiteral("free.none"))), nullptr);

    int kinds = 0;
    for (const int size : Puzzle::sizes(Game::Binary))
        for (const Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
            dao().saveFreeResult(1, {Game::Binary, size, d, 1}, true, 60 + size, 100 * size);
            ++kinds;
        }
    dao().saveFreeResult(1, {Game::Binary, 14, Difficulty::Hard, 2}, false, 5, 1);
    createPlayer(2, QStringLiteral("Bo"));
    dao().saveFreeResult(2, {Game::Pipes, 6, Difficulty::Easy, 1}, true, 1, 1);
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
    EXPECT_EQ(label(QStringLiteral("BESTS2")), nullptr);
    int rows = 0;
    for (auto* l : screen()->findChildren<items::gLabel*>())
        if (QRegularExpression(QStringLiteral("^\\d+ / \\d+$")).match(l->text()).hasMatch())
            ++rows;
    EXPECT_EQ(rows, kinds - menu::FreeBests::rowsPerPage) << "the second page's rows";
    click(QStringLiteral("SCORES"));
    EXPECT_NE(screenAs<menu::HighScores>(), nullptr);
}
