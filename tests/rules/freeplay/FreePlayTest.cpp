/*
 * Deals free-play puzzles of five games and checks each board by rules worked out here or by the
 * level generator's counters and deducers. offered() lists the puzzles, FreshBoard::make() turns
 * each into a board, expectFair() judges it by its game and version, and content() flattens it to
 * text so that two boards can be compared. The later tests cover puzzle codes, read loosely but
 * refused with a precise reason, and the day's puzzles, which a second run of this program must
 * deal alike. All of it rests on a puzzle's fields alone deciding its board.
 */
#include "rules/freeplay/FreshBoard.h"
#include "rules/freeplay/PuzzleCode.h"
#include "rules/levelgen/BinaryCounter.h"
#include "rules/levelgen/BinaryDeducer.h"
#include "rules/levelgen/PipeCounter.h"
#include "rules/levelgen/PipeDeducer.h"
#include "rules/levelgen/PipeTiles.h"
#include "rules/picross/Solver.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>

using namespace freeplay;

namespace {

// offered() walks these lists, so a game or difficulty left out of them goes untested.
const std::vector<Game> allGames = {Game::Binary, Game::Pipes, Game::Match, Game::Sliding,
                                    Game::Picross};
const std::vector<Difficulty> allDifficulties = {Difficulty::Easy, Difficulty::Normal,
                                                 Difficulty::Hard};

// Every puzzle free play offers, each with `seeds` seeds.
std::vector<Puzzle> offered(int seeds, int version = Puzzle::latestVersion) {
    std::vector<Puzzle> all;
    for (const Game game : allGames)
        for (const int size : Puzzle::sizes(game))
            for (const Difficulty difficulty : allDifficulties) {
                // A sliding board's size follows from its difficulty, so the two are not combined
                // freely: each difficulty keeps the one size that belongs to it.
                if (game == Game::Sliding && Puzzle::slidingSize(difficulty) != size)
                    continue;
                for (int s = 0; s < seeds; ++s) {
                    // The unsigned product wraps instead of overflowing, and since the factor is
                    // odd, different values of s give different seeds. Counting from s + 1 keeps
                    // the first seed from being 0.
                    Puzzle p{game, size, difficulty, 0x9e3779b9U * static_cast<unsigned>(s + 1)};
                    // Set for every game, so the same list can be dealt by an older version's
                    // rules. Sliding pictures count from 1 and take turns over the seeds.
                    p.version = version;
                    if (game == Game::Sliding)
                        p.picture = s % Puzzle::pictures + 1;
                    all.push_back(p);
                }
            }
    return all;
}

// The code holds the whole puzzle, so a failure message is enough to deal the same board again.
std::string describe(const Puzzle& p) {
    return PuzzleCode::encode(p).toStdString();
}

// Whether slides bring the arrangement home within `slides`: a search that follows every
// slide, cut short where the pieces' steps from home cannot be made up.
bool solvableWithin(std::vector<int> contents, int n, int slides, int from = -1) {
    // Sums the rows and columns each piece is from home, leaving out the empty cell, which is the
    // highest number, n * n - 1. One slide moves one piece by one step, so this sum is the least
    // number of slides still needed.
    int away = 0;
    int empty = 0;
    for (int at = 0; at < n * n; ++at) {
        const int c = contents[static_cast<size_t>(at)];
        if (c == n * n - 1)
            empty = at;
        else
            away += std::abs(c / n - at / n) + std::abs(c % n - at % n);
    }
    // With every piece at home, the empty cell has just its own home left, so the board is solved.
    if (away == 0)
        return true;
    // This also ends the recursion: with 0 slides left the sum is either 0, caught above, or
    // larger than 0, caught here.
    if (away > slides)
        return false;
    for (const int step : {-n, n, -1, 1}) {
        const int to = empty + step;
        // A sideways step must stay in its row: with n = 3 and the empty cell at 3, step -1 leads
        // to 2, which is in the row above. Going back to `from` would just undo the last slide;
        // the starting value -1 matches no cell.
        if (to < 0 || to >= n * n || (std::abs(step) == 1 && to / n != empty / n) || to == from)
            continue;
        std::swap(contents[static_cast<size_t>(empty)], contents[static_cast<size_t>(to)]);
        // After the swap the empty cell is at `to`, so its old place is passed on as the one not
        // to return to.
        if (solvableWithin(contents, n, slides - 1, empty))
            return true;
        // The deeper call worked on its own copy, but this one's must be put back before the next
        // direction is tried.
        std::swap(contents[static_cast<size_t>(empty)], contents[static_cast<size_t>(to)]);
    }
    return false;
}

// The ways to turn every tile so that no pipe leaks and all make one network, counted
// by trying every turn of each tile in reading order.
int connectedTurns(levelgen::PipeBoard board, int cell = 0) {
    using levelgen::PipeTiles;
    const int cols = board.cols();
    // Every joint and border was checked on the way here, so there are no leaks left to look for,
    // only whether the pipes form one network.
    if (cell == board.cellCount())
        return board.census().components == 1 ? 1 : 0;
    int ways = 0;
    // The tiles above and to the left have their final turn by now, while those below and to the
    // right do not. So each joint is judged once, by the later of its two tiles.
    for (const int code : PipeTiles::orientations(board.cell(cell))) {
        const int sides = PipeTiles::sides(code);
        const int row = cell / cols;
        const int col = cell % cols;
        // Both stay false at the top and left borders, so a pipe opening outwards there counts as
        // a mismatch below, just like one against a closed neighbour. The bottom and right borders
        // have no later tile to judge them and need their own tests.
        const bool up = row > 0 && (PipeTiles::sides(board.cell(cell - cols)) & PipeTiles::Bottom);
        const bool left = col > 0 && (PipeTiles::sides(board.cell(cell - 1)) & PipeTiles::Right);
        if (up != ((sides & PipeTiles::Top) != 0) || left != ((sides & PipeTiles::Left) != 0) ||
            (row == board.rows() - 1 && (sides & PipeTiles::Bottom)) ||
            (col == cols - 1 && (sides & PipeTiles::Right)))
            continue;
        // Each turn goes on with its own copy, so the other turns still start from the same board.
        levelgen::PipeBoard turned = board;
        turned.setCell(cell, code);
        ways += connectedTurns(turned, cell + 1);
    }
    return ways;
}

// What a player is owed, checked from the board alone.
void expectFair(const FreshBoard& board) {
    // A failed ASSERT leaves just this function, so the calling loop goes on to the next puzzle.
    const Puzzle& p = board.puzzle;
    SCOPED_TRACE(describe(p));
    switch (p.game) {
    case Game::Binary: {
        ASSERT_TRUE(board.binaryGivens && board.binarySolution);
        EXPECT_EQ(levelgen::BinaryCounter::countSolutions(*board.binaryGivens, 2), 1);
        // The count shows that there is one solution, the deduction that reasoning alone reaches
        // it, and the comparison that it is the one stored with the board.
        const auto deduced = levelgen::BinaryDeducer::deduce(*board.binaryGivens);
        ASSERT_TRUE(deduced.solved);
        EXPECT_EQ(deduced.board, *board.binarySolution);
        // Version 1 bounds the two ends, easy and hard, and leaves normal boards free; later
        // versions must match their difficulty exactly.
        if (p.version == 1) {
            if (p.difficulty == Difficulty::Easy) {
                EXPECT_EQ(deduced.byLinePatterns, 0) << "an easy board needs only the quick rules";
            }
            if (p.difficulty == Difficulty::Hard) {
                EXPECT_GT(deduced.byLinePatterns, 0) << "a hard board needs whole-line reasoning";
            }
        } else {
            using Reasoning = levelgen::BinaryDeducer::Reasoning;
            // Indexed by the difficulty's number, so the entries must stay in the enum's order,
            // Easy, Normal, Hard.
            const Reasoning needs[] = {Reasoning::Pairs, Reasoning::Counting, Reasoning::WholeLine};
            EXPECT_EQ(deduced.hardest(), needs[static_cast<int>(p.difficulty)])
                << "a board needs exactly the reasoning of its difficulty";
        }
        // A given that disagreed with the solution could not be put right by the player. Empty
        // cells hold no digit to compare.
        for (int cell = 0; cell < board.binaryGivens->cellCount(); ++cell) {
            if (board.binaryGivens->cell(cell) != levelgen::BinaryBoard::Empty) {
                EXPECT_EQ(board.binaryGivens->cell(cell), board.binarySolution->cell(cell));
            }
        }
        break;
    }
    case Game::Pipes: {
        ASSERT_TRUE(board.pipes);
        EXPECT_EQ(board.pipes->rows(), p.size);
        // Taken on the solved board: no open ends, and every tile in one network.
        const auto census = board.pipes->census();
        EXPECT_EQ(census.leaks, 0);
        EXPECT_EQ(census.components, 1);
        // Version 1 limits the shape instead of the reasoning, and leaves the case early because
        // the start position is required of later versions alone.
        if (p.version == 1) {
            const FreshBoard::PipeShape shape = FreshBoard::pipeShape(p.size, p.difficulty);
            EXPECT_GE(census.crosses, shape.minCrosses);
            EXPECT_LE(census.crosses, shape.maxCrosses);
            EXPECT_LE(census.deadEnds, shape.maxDeadEnds);
            EXPECT_EQ(levelgen::PipeCounter(*board.pipes).orientations(), 1U)
                << "one leak-free way to turn the tiles";
            break;
        }
        ASSERT_TRUE(board.pipesStart);
        // Deduced from the turned tiles the player is given, not from the solved board, and then
        // compared with it.
        const auto deduced = levelgen::PipeDeducer::deduce(*board.pipesStart);
        ASSERT_TRUE(deduced.solved) << "solved from where the tiles start, without guessing";
        EXPECT_EQ(deduced.board, *board.pipes);
        using Reasoning = levelgen::PipeDeducer::Reasoning;
        const Reasoning needs[] = {Reasoning::Neighbours, Reasoning::Chains, Reasoning::Network};
        EXPECT_EQ(deduced.hardest, needs[static_cast<int>(p.difficulty)])
            << "a board needs exactly the reasoning of its difficulty";
        // Trying every turn grows steeply with the number of tiles, so only the boards of size 6
        // are counted this way, as a check that does not rely on the deducer.
        if (p.size == 6) {
            EXPECT_EQ(connectedTurns(*board.pipesStart), 1)
                << "one way to turn it into one network";
        }
        break;
    }
    case Game::Match: {
        ASSERT_EQ(board.cards.size(), static_cast<size_t>(p.size * p.size));
        std::map<int, int> count;
        for (const int card : board.cards)
            ++count[card];
        // A picture may appear more than once as long as its cards pair up: 2 or 4 are fine, 3
        // would leave one over.
        for (const auto& [card, n] : count) {
            EXPECT_EQ(card % 2, 0);
            EXPECT_EQ(n % 2, 0) << "picture " << card << " has a card without a pair";
        }
        break;
    }
    case Game::Sliding: {
        const int n = p.size;
        ASSERT_EQ(board.sliding.size(), static_cast<size_t>(n * n));
        // Once sorted, the pieces must read 0, 1, 2 and so on, which rules out gaps, repeats and
        // strangers at once. The size check above keeps the index in range.
        std::vector<int> sorted = board.sliding;
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < n * n; ++i)
            EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
        EXPECT_TRUE(FreshBoard::slidable(board.sliding, n));
        // Home order is ascending order, so a sorted arrangement would be dealt already solved.
        EXPECT_FALSE(std::is_sorted(board.sliding.begin(), board.sliding.end()));
        if (p.version > 1) {
            // If one slide fewer than the least cannot solve it, the shortest way home takes at
            // least leastSlides(n).
            EXPECT_FALSE(solvableWithin(board.sliding, n, FreshBoard::leastSlides(n) - 1))
                << "the shuffle is a few slides from home at least";
        }
        break;
    }
    case Game::Picross: {
        ASSERT_TRUE(board.picture);
        EXPECT_EQ(board.picture->size, p.size);
        const picross::Clues clues = board.picture->clues();
        EXPECT_EQ(picross::Solver::countSolutions(clues), 1);
        // The difficulty's technique must be enough to finish the picture; whether an easier one
        // would do is not asked here.
        EXPECT_TRUE(picross::Solver::finishes(clues, FreshBoard::picrossTechnique(p.difficulty)));
        break;
    }
    }
}

// Parts a board does not have add nothing, so one function serves every game.
std::string content(const FreshBoard& b) {
    std::string text;
    if (b.binaryGivens)
        text += b.binaryGivens->toCsv();
    if (b.pipes)
        text += b.pipes->toCsv();
    for (const int v : b.cards)
        text += std::to_string(v) + ",";
    for (const int v : b.sliding)
        text += std::to_string(v) + ",";
    if (b.picture)
        for (const int v : b.picture->paint)
            text += std::to_string(v) + ",";
    return text;
}

} // namespace

TEST(FreePlay, EveryOfferedBoardIsFairAndItsCodeGivesItBack) {
    // Both versions are dealt, the latest with 24 seeds and version 1 with 6, so that both
    // branches of expectFair() run.
    std::vector<Puzzle> puzzles = offered(24);
    const std::vector<Puzzle> first = offered(6, 1);
    puzzles.insert(puzzles.end(), first.begin(), first.end());
    for (const Puzzle& p : puzzles) {
        const FreshBoard board = FreshBoard::make(p);
        expectFair(board);
        const auto decoded = PuzzleCode::decode(PuzzleCode::encode(p));
        // std::get throws if the code was refused, so this has to stop the test first.
        ASSERT_TRUE(std::holds_alternative<Puzzle>(decoded)) << describe(p);
        EXPECT_EQ(std::get<Puzzle>(decoded), p);
        // The board is made a second time from the decoded puzzle, which also shows that dealing
        // is repeatable.
        EXPECT_EQ(content(FreshBoard::make(std::get<Puzzle>(decoded))), content(board))
            << describe(p);
    }
}

TEST(FreePlay, SeedsAndDifficultiesGiveDifferentBoards) {
    const Puzzle a{Game::Binary, 10, Difficulty::Normal, 1};
    // Each copy differs from `a` in one field, so a change of board can be put down to that field.
    Puzzle b = a;
    b.seed = 2;
    Puzzle c = a;
    c.difficulty = Difficulty::Hard;
    EXPECT_NE(content(FreshBoard::make(a)), content(FreshBoard::make(b)));
    EXPECT_NE(content(FreshBoard::make(a)), content(FreshBoard::make(c)));
    // The easier the board, the more it gives away.
    const auto givens = [](Difficulty d) {
        return FreshBoard::make({Game::Binary, 12, d, 7}).binaryGivens->filledCount();
    };
    EXPECT_GT(givens(Difficulty::Easy), givens(Difficulty::Hard));
}

TEST(FreePlay, CodesReadAsTypedOrSpoken) {
    const Puzzle p{Game::Pipes, 8, Difficulty::Hard, 0x0badcafeU};
    const QString code = PuzzleCode::encode(p);
    // Six characters of head with the dash, seven more and a check character make 14. The head
    // reads version 2, pipes, size 08, hard.
    EXPECT_EQ(code.size(), 14);
    EXPECT_EQ(code.left(6), QStringLiteral("2P08H-"));
    for (const QChar c : code)
        EXPECT_FALSE(QStringLiteral("ILOU").contains(c)) << "a look-alike in " << describe(p);
    // Lower case, spaces, no dash, and O for 0 or l for 1 read the same.
    QString typed = code.toLower().replace(QLatin1Char('-'), QLatin1Char(' '));
    // The head changes too: "2P08H-" ends up as "2po8h ". Nothing is lost, since the code was just
    // shown to hold no O or L of its own.
    typed.replace(QLatin1Char('0'), QLatin1Char('o')).replace(QLatin1Char('1'), QLatin1Char('l'));
    const auto read = PuzzleCode::decode(QStringLiteral("  ") + typed);
    ASSERT_TRUE(std::holds_alternative<Puzzle>(read));
    EXPECT_EQ(std::get<Puzzle>(read), p);
}

TEST(FreePlay, BadCodesAreRefusedWithTheirReason) {
    const QString good = PuzzleCode::encode({Game::Binary, 14, Difficulty::Hard, 0x89abcdefU});
    QString slipped = good;
    // Picks 8 if a 7 is there already, so the character really changes.
    slipped[8] = slipped[8] == QLatin1Char('7') ? QLatin1Char('8') : QLatin1Char('7');
    QString swapped = good;
    std::swap(swapped[7], swapped[9]);
    // Swapping two equal characters changes nothing, so another pair is taken then.
    if (swapped == good)
        std::swap(swapped[7], swapped[8]);
    // A code written the way this version writes them, but of a board it does not offer.
    const auto withHead = [&](const QString& head) {
        QString body = head + good.mid(6, 7);
        // Tries the check characters until the code is no longer called mistyped. Without a
        // fitting one, the game or size would not be reached as the reason.
        for (QChar check : QStringLiteral("0123456789ABCDEFGHJKMNPQRSTVWXYZ")) {
            const auto read = PuzzleCode::decode(body + check);
            if (!std::holds_alternative<PuzzleCode::Refusal>(read) ||
                std::get<PuzzleCode::Refusal>(read) != PuzzleCode::Refusal::Mistyped)
                return body + check;
        }
        return body;
    };
    // The rows also fix which reason wins: a code starting with 9 is refused for its version
    // although its length fits no code of today.
    const struct {
        QString code;
        PuzzleCode::Refusal refusal;
    } cases[] = {
        {QString(), PuzzleCode::Refusal::Empty},
        {QStringLiteral(" - "), PuzzleCode::Refusal::Empty},
        {good + QStringLiteral("!"), PuzzleCode::Refusal::Letters},
        {QStringLiteral("1B14H-ÄÖ"), PuzzleCode::Refusal::Letters},
        {QStringLiteral("1B14H-0000U00"), PuzzleCode::Refusal::Letters},
        {good.left(12), PuzzleCode::Refusal::Mistyped},
        {good + QStringLiteral("0"), PuzzleCode::Refusal::Mistyped},
        {slipped, PuzzleCode::Refusal::Mistyped},
        {swapped, PuzzleCode::Refusal::Mistyped},
        {QStringLiteral("0") + good.mid(1), PuzzleCode::Refusal::Mistyped},
        {QStringLiteral("3") + good.mid(1), PuzzleCode::Refusal::Version},
        {QStringLiteral("9Q-WHATEVER-COMES-NEXT"), PuzzleCode::Refusal::Version},
        {withHead(QStringLiteral("1X14H")), PuzzleCode::Refusal::Game},
        {withHead(QStringLiteral("1B16H")), PuzzleCode::Refusal::Size},
        {withHead(QStringLiteral("1B07N")), PuzzleCode::Refusal::Size},
        {withHead(QStringLiteral("1P12N")), PuzzleCode::Refusal::Size},
        {withHead(QStringLiteral("1M06N")), PuzzleCode::Refusal::Size},
        {withHead(QStringLiteral("1S39E")), PuzzleCode::Refusal::Size},
        {withHead(QStringLiteral("1S51E")), PuzzleCode::Refusal::Size},
    };
    for (const auto& c : cases) {
        const auto read = PuzzleCode::decode(c.code);
        ASSERT_TRUE(std::holds_alternative<PuzzleCode::Refusal>(read)) << c.code.toStdString();
        EXPECT_EQ(std::get<PuzzleCode::Refusal>(read), c.refusal) << c.code.toStdString();
    }
    // Each reason has a message of its own.
    std::set<QString> ids;
    for (const auto& c : cases)
        ids.insert(PuzzleCode::messageId(c.refusal));
    // The cases use six reasons, Empty, Letters, Mistyped, Version, Game and Size, and the set
    // drops repeats, so six ids mean that no two share a message.
    EXPECT_EQ(ids.size(), 6U);
}

// Prints the day's boards for the date in CM_DAY, for the test below.
TEST(FreePlay, DISABLED_PrintDay) {
    // The DISABLED_ prefix keeps this out of normal runs; the child process below asks for it by
    // name and passes the date in ISO form, such as 2027-03-14.
    const QDate day = QDate::fromString(qEnvironmentVariable("CM_DAY"), Qt::ISODate);
    // The games, their order and the line format must match the list `here` in the next test,
    // which compares the lines whole.
    for (const Game game : {Game::Binary, Game::Pipes, Game::Match})
        std::printf(
            "day:%s:%s\n",
            PuzzleCode::encode(Puzzle::ofDay(day, game, 8, Difficulty::Normal))
                .toStdString()
                .c_str(),
            content(FreshBoard::make(Puzzle::ofDay(day, game, 8, Difficulty::Normal))).c_str());
}

TEST(FreePlay, ADaysPuzzleIsTheSameInAnotherProcessAndNewTheNextDay) {
    const auto dayIn = [](const QString& date) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CM_DAY"), date);
        child.setProcessEnvironment(env);
        // On Linux this path is the running program itself, so the child is the same test binary
        // without any state built up in this process.
        child.start(QStringLiteral("/proc/self/exe"),
                    {QStringLiteral("--gtest_also_run_disabled_tests"),
                     QStringLiteral("--gtest_filter=FreePlay.DISABLED_PrintDay")});
        // EXPECT, because ASSERT cannot be used in a lambda that returns a value. A child that
        // fails or hangs leaves too few lines, which the size checks below catch.
        EXPECT_TRUE(child.waitForFinished(60000));
        QStringList days;
        // The child's output also holds the test framework's own lines, so just the marked ones
        // are kept.
        for (const QString& line : QString::fromUtf8(child.readAllStandardOutput()).split('\n'))
            if (line.startsWith(QStringLiteral("day:")))
                days << line;
        return days;
    };
    const QDate date(2027, 3, 14);
    QStringList here;
    for (const Game game : {Game::Binary, Game::Pipes, Game::Match})
        here << QStringLiteral("day:") +
                    PuzzleCode::encode(Puzzle::ofDay(date, game, 8, Difficulty::Normal)) +
                    QStringLiteral(":") +
                    QString::fromStdString(content(
                        FreshBoard::make(Puzzle::ofDay(date, game, 8, Difficulty::Normal))));
    const QStringList there = dayIn(date.toString(Qt::ISODate));
    ASSERT_EQ(there.size(), 3);
    EXPECT_EQ(there, here);
    const QStringList next = dayIn(date.addDays(1).toString(Qt::ISODate));
    // Must hold before the loop reads three entries.
    ASSERT_EQ(next.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(next[i], here[i]);
    // The day's puzzle knows itself, also when typed back in from its code, and only on
    // its own day.
    const Puzzle day = Puzzle::ofDay(date, Game::Pipes, 8, Difficulty::Hard);
    // The code carries no date, so isOfDay() has to recognise the day from the puzzle's own
    // fields; a seed off by one is enough to fail it.
    const auto typed = PuzzleCode::decode(PuzzleCode::encode(day));
    ASSERT_TRUE(std::holds_alternative<Puzzle>(typed));
    EXPECT_TRUE(std::get<Puzzle>(typed).isOfDay(date));
    EXPECT_FALSE(day.isOfDay(date.addDays(1)));
    Puzzle other = day;
    other.seed += 1;
    EXPECT_FALSE(other.isOfDay(date));
    // Every player's day: another size or game is another board.
    EXPECT_NE(Puzzle::ofDay(date, Game::Binary, 8, Difficulty::Normal).seed,
              Puzzle::ofDay(date, Game::Binary, 10, Difficulty::Normal).seed);
}
