// Figures of free play's generation, over many seeds of each game, size and difficulty:
// how many boards have one solution, the share needing each kind of reasoning (binary:
// pairs and sandwiches, counting, whole lines; pipes: neighbours, chains, the whole
// network, with the median rounds of reasoning), the median and worst time to make one,
// and the worst of all. Times are the generating thread's own processor time, so that
// other programs on a busy machine do not count; the worst wall time is printed last.
// `bench_freeplay [seeds] [version]`; the version is the latest unless given.
#include "rules/freeplay/FreshBoard.h"
#include "rules/levelgen/BinaryCounter.h"
#include "rules/levelgen/BinaryDeducer.h"
#include "rules/levelgen/PipeCounter.h"
#include "rules/levelgen/PipeDeducer.h"
#include "rules/picross/Solver.h"

#include <QDate>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

using namespace freeplay;

namespace {

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Row {
    int boards = 0;
    int unique = 0;
    int kinds[4] = {0, 0, 0, 0}; // boards whose hardest reasoning is each kind
    int nearest = 1 << 30;       // sliding: fewest slides any board may take
    std::vector<int> passes;     // pipes: rounds of reasoning
    std::vector<double> took;
};

void check(const FreshBoard& board, Row& row) {
    ++row.boards;
    switch (board.puzzle.game) {
    case Game::Binary:
        row.unique += levelgen::BinaryCounter::countSolutions(*board.binaryGivens, 2) == 1;
        ++row.kinds[static_cast<int>(
            levelgen::BinaryDeducer::deduce(*board.binaryGivens).hardest())];
        break;
    case Game::Pipes: {
        // A first-version board starts turned at random; every turn of it is as good.
        const auto deduced =
            levelgen::PipeDeducer::deduce(board.pipesStart ? *board.pipesStart : *board.pipes);
        row.unique += deduced.solved || levelgen::PipeCounter(*board.pipes).orientations() == 1;
        if (deduced.solved) {
            ++row.kinds[static_cast<int>(deduced.hardest)];
            row.passes.push_back(deduced.passes);
        }
        break;
    }
    case Game::Match:
        ++row.unique;
        break;
    case Game::Sliding:
        ++row.unique;
        row.nearest =
            std::min(row.nearest, FreshBoard::slidesAtLeast(board.sliding, board.puzzle.size));
        break;
    case Game::Picross:
        row.unique += picross::Solver::countSolutions(board.picture->clues()) == 1;
        break;
    }
}

std::string shares(const Row& row, Game game) {
    char text[128];
    if (game == Game::Binary) {
        std::snprintf(text, sizeof text, "pairs %5.1f%%  counting %5.1f%%  whole line %5.1f%%",
                      100.0 * row.kinds[1] / row.boards, 100.0 * row.kinds[2] / row.boards,
                      100.0 * row.kinds[3] / row.boards);
    } else if (game == Game::Pipes) {
        std::vector<int> passes = row.passes;
        std::sort(passes.begin(), passes.end());
        std::snprintf(
            text, sizeof text, "neighbours %5.1f%%  chains %5.1f%%  network %5.1f%%  passes %d",
            100.0 * row.kinds[1] / row.boards, 100.0 * row.kinds[2] / row.boards,
            100.0 * row.kinds[3] / row.boards, passes.empty() ? 0 : passes[passes.size() / 2]);
    } else if (game == Game::Sliding) {
        std::snprintf(text, sizeof text, "at least %d slides from home", row.nearest);
    } else {
        text[0] = 0;
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    const int version =
        argc > 2 ? std::clamp(std::atoi(argv[2]), 1, Puzzle::latestVersion) : Puzzle::latestVersion;
    const char* games[] = {"", "binary", "pipes", "match", "sliding", "picross"};
    const char* levels[] = {"easy", "normal", "hard"};
    std::printf("%d seeds each, version %d\n", seeds, version);
    double worst = 0;
    double worstWall = 0;
    for (const Game game : {Game::Binary, Game::Pipes, Game::Match, Game::Sliding, Game::Picross}) {
        for (const int size : Puzzle::sizes(game)) {
            for (const Difficulty difficulty :
                 {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
                // The sliding picture's difficulty is its size; match has only one.
                if (game == Game::Sliding && Puzzle::slidingSize(difficulty) != size)
                    continue;
                if (game == Game::Match && difficulty != Difficulty::Normal)
                    continue;
                Row row;
                for (int s = 0; s < seeds; ++s) {
                    Puzzle puzzle{game, size, difficulty,
                                  0x2545f491U * static_cast<unsigned>(s + 1)};
                    puzzle.version = version;
                    const auto start = std::chrono::steady_clock::now();
                    const double cpuStart = threadMilliseconds();
                    const FreshBoard board = FreshBoard::make(puzzle);
                    row.took.push_back(threadMilliseconds() - cpuStart);
                    const std::chrono::duration<double, std::milli> wall =
                        std::chrono::steady_clock::now() - start;
                    worstWall = std::max(worstWall, wall.count());
                    check(board, row);
                }
                std::sort(row.took.begin(), row.took.end());
                worst = std::max(worst, row.took.back());
                std::printf("%-7s %2d x %-2d %-6s  boards %4d  unique %4d  median %7.2f ms  "
                            "worst %7.2f ms  %s\n",
                            games[static_cast<int>(game)], size, size,
                            levels[static_cast<int>(difficulty)], row.boards, row.unique,
                            row.took[row.took.size() / 2], row.took.back(),
                            shares(row, game).c_str());
                std::fflush(stdout);
            }
        }
    }
    // The puzzles of the day, every game, size and difficulty, for a year from today.
    double worstDay = 0;
    const QDate today = QDate::currentDate();
    for (int d = 0; d < 365; ++d)
        for (const Game game : {Game::Binary, Game::Pipes, Game::Match, Game::Sliding})
            for (const int size : Puzzle::sizes(game))
                for (const Difficulty difficulty :
                     {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
                    if (game == Game::Sliding && Puzzle::slidingSize(difficulty) != size)
                        continue;
                    const Puzzle day = Puzzle::ofDay(today.addDays(d), game, size, difficulty);
                    const double cpuStart = threadMilliseconds();
                    FreshBoard::make(day);
                    worstDay = std::max(worstDay, threadMilliseconds() - cpuStart);
                }
    std::printf("the day's puzzles of the next 365 days: worst %.2f ms\n", worstDay);
    std::printf("worst of all %.2f ms (wall time: %.2f ms)\n", worst, worstWall);
    return 0;
}
