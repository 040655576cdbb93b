/*
 * Builds the table rows level by level and turns each into SQL. Level 1 is a stored constant; for
 * each later level the columns that follow from its number are filled first, then the puzzle
 * boards are made from one random stream, except that level 27 takes a stored pipes board. The
 * rows come out in rising level order, which matters because the insert names no id column. A
 * generator that finds no board ends the run with an exception, so callers get the full set or
 * nothing.
 */
#include "LevelContent.h"

#include "rules/levelgen/BinaryGenerator.h"
#include "rules/levelgen/Csv.h"
#include "rules/levelgen/LevelTable.h"
#include "rules/levelgen/MatchGenerator.h"
#include "rules/levelgen/PipeGenerator.h"
#include "rules/levelgen/Random.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace levelgen {

namespace {

constexpr int minGivens = 33;
constexpr int maxGivens = 105;
// Two worlds share a board size; givensFor() spreads its falling share over this many levels.
constexpr int levelsPerSize = 2 * LevelTable::levelsPerWorld;

std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

// Fills what follows from the level number alone, without random draws. dim must be set before
// gridPlacement() reads it, and nbr counts from 0, so level 27 gets 26.
LevelRow fixedColumns(int level) {
    LevelRow row;
    row.level = level;
    row.skin = LevelTable::skin(level);
    row.dim = LevelTable::boardSize(level);
    const LevelTable::Point point = LevelTable::mapPosition(level);
    row.x = point.x;
    row.y = point.y;
    const LevelTable::Placement grid = LevelTable::gridPlacement(row.dim);
    row.gridX = grid.x;
    row.gridY = grid.y;
    row.gridP = grid.p;
    row.gridT = grid.t;
    row.nbr = level - 1;
    row.gift = LevelTable::gift(level);
    return row;
}

LevelRow generateRow(int level, std::uint32_t seed) {
    LevelRow row = fixedColumns(level);
    // One stream per level, so changing one level leaves the others as they are.
    Random random(seed, static_cast<std::uint32_t>(level));
    // The stream is passed by reference, so a change in how many draws are made here also changes
    // the later boards of the same level.
    const auto puzzle = BinaryGenerator::generate(row.dim, LevelContent::givensFor(level), random);
    if (!puzzle) {
        throw std::runtime_error("no binary puzzle for level " + std::to_string(level));
    }
    row.binData = puzzle->data.toCsv();
    row.binSolution = puzzle->solution.toCsv();
    row.mthSolution = joinCsv(MatchGenerator::layout(row.dim, random));
    // The pipes come last in the stream, so skipping their generator leaves the level's other
    // columns alone.
    if (level == 27) {
        row.pipSolution = LevelContent::level27Pipes();
    } else {
        const auto pipes = PipeGenerator(PipeGenerator::Limits{}).generate(random);
        if (!pipes) {
            throw std::runtime_error("no pipes board for level " + std::to_string(level));
        }
        row.pipSolution = pipes->toCsv();
    }
    return row;
}

} // namespace

std::string LevelRow::insertStatement() const {
    // Names and values match by position, so a new column has to go into both lists at the same
    // place.
    return "INSERT INTO APP.LEVELS (LVL_SKIN, BIN_DATA, BIN_SOLUTION, MTH_SOLUTION, "
           "PIP_SOLUTION, LVL_DIM, LVL_X, LVL_Y, GRID_X, GRID_Y, GRID_P, GRID_T, NBR, GIFT) "
           "VALUES (" +
           quoted(skin) + ", " + quoted(binData) + ", " + quoted(binSolution) + ", " +
           quoted(mthSolution) + ", " + quoted(pipSolution) + ", " + std::to_string(dim) + ", " +
           std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(gridX) + ", " +
           std::to_string(gridY) + ", " + std::to_string(gridP) + ", " + std::to_string(gridT) +
           ", " + std::to_string(nbr) + ", " + quoted(gift) + ");";
}

const LevelRow& LevelContent::firstLevel() {
    // Built on the first call and shared afterwards. 34 of the 64 binary cells are givens, about
    // 53 %.
    static const LevelRow row = [] {
        LevelRow first = fixedColumns(1);
        first.binData = "0,1,-1,0,-1,0,1,0,-1,-1,0,0,1,-1,-1,0,0,0,-1,1,-1,-1,1,-1,-1,-1,0,-1,-1,"
                        "-1,0,-1,1,0,-1,-1,1,1,-1,0,0,-1,0,-1,1,-1,1,0,-1,0,-1,1,-1,0,-1,-1,1,-1,"
                        "1,0,-1,1,-1,1";
        first.binSolution = "0,1,1,0,1,0,1,0,1,1,0,0,1,1,0,0,0,0,1,1,0,0,1,1,0,1,0,1,0,1,0,1,1,0,"
                            "1,0,1,1,0,0,0,1,0,1,1,0,1,0,1,0,0,1,0,0,1,1,1,0,1,0,0,1,0,1";
        first.mthSolution = "10,14,12,0,22,20,16,24,22,22,18,10,8,4,14,26,10,24,26,2,4,2,4,10,8,"
                            "14,28,8,26,20,6,24,0,16,14,2,28,28,6,24,4,18,20,12,2,18,12,12,26,"
                            "20,2,0,0,16,6,18,0,0,28,22,8,2,6,16";
        first.pipSolution = "6,1,1,1,3,6,1,3,13,3,7,3,14,6,9,5,3,5,1,9,5,9,7,9,5,3,2,6,1,4,6,0,"
                            "9,2,6,4,5,0,1,3,2,2,5,4,2,6,3,5,3,2,5,4,6,1,4,2,5,1,4,2,13,8,0,1,3,"
                            "5,1,8,1,4,6,4,7,3,5,1,1,10,1,3,2,13,4,5,1,3,6,1,11,2,5,1,1,1,1,4,5,"
                            "1,1,4";
        return first;
    }();
    return row;
}

const std::string& LevelContent::level27Pipes() {
    // The game writes this board back at every start, so it must never change here.
    static const std::string pipes =
        "6,1,1,3,6,1,1,3,6,3,5,8,3,2,7,8,1,9,7,9,6,4,2,7,4,7,1,4,7,4,5,8,4,5,3,7,3,14,5,3,6,4,6,"
        "3,2,12,5,10,3,2,2,6,4,2,5,1,3,6,0,4,5,0,3,7,1,3,5,4,5,3,6,0,4,7,3,5,3,6,3,2,2,7,8,4,7,3,"
        "5,9,2,2,5,10,10,1,4,5,1,4,5,4";
    return pipes;
}

int LevelContent::givensFor(int level) {
    const int size = LevelTable::boardSize(level);
    // Dividing by one less than the block length lets step reach exactly 1 at the block's last
    // level.
    const double step = static_cast<double>((level - 1) % levelsPerSize) / (levelsPerSize - 1);
    const double share = 0.53 - 0.13 * step;
    const int givens = static_cast<int>(std::lround(share * size * size));
    // On an 8 x 8 board a share of 0.53 gives 33.92, rounded to 34, while 0.40 gives 25.6, rounded
    // to 26 and then raised to 33.
    return std::clamp(givens, minGivens, maxGivens);
}

std::vector<LevelRow> LevelContent::generate(std::uint32_t seed) {
    std::vector<LevelRow> rows{firstLevel()};
    for (int level = 2; level <= LevelTable::levelCount; ++level) {
        rows.push_back(generateRow(level, seed));
    }
    return rows;
}

} // namespace levelgen
