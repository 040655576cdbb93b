// levelgen: writes the 80 LEVELS rows of the creation script.
//   levelgen --update FILE [--seed N]   rewrite the rows in FILE
//   levelgen --stats [--seed N]         print the content's figures per world
#include "LevelContent.h"
#include "ScriptUpdate.h"
#include "rules/levelgen/BinaryBoard.h"
#include "rules/levelgen/BinaryDeducer.h"
#include "rules/levelgen/LevelTable.h"
#include "rules/levelgen/PipeBoard.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace levelgen;

namespace {

// Binary mode keeps the line endings as they are in the file, which the byte for byte copy of the
// script relies on.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Through a temporary file, so a failed write never leaves half a script.
void writeFile(const std::filesystem::path& path, const std::string& text) {
    // The temporary file sits beside the target, script.sql.new for script.sql, so the rename
    // stays within one folder.
    std::filesystem::path temporary = path;
    temporary += ".new";
    {
        // The inner scope closes the stream before the rename, since some platforms refuse to
        // rename an open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing pushes the buffered text out, so a full disk shows up here, while the target is
        // still untouched.
        if (!out.flush()) {
            throw std::runtime_error("cannot write " + temporary.string());
        }
    }
    std::filesystem::rename(temporary, path);
}

// Collects one figure over the levels of a world and prints it as min/median/max. text() sorts a
// copy and needs at least one value, because it reads front() and back(). With an even count the
// median is the upper of the two middle values: of 10 values it is the sixth, sorted[5].
struct Spread {
    std::vector<int> values;
    std::string text() const {
        std::vector<int> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        return std::to_string(sorted.front()) + "/" + std::to_string(sorted[sorted.size() / 2]) +
               "/" + std::to_string(sorted.back());
    }
};

// Works the figures out again from the CSV columns of the finished rows, so it describes exactly
// what the inserts would hold. Each world needs at least one row, or Spread::text() would have
// nothing to read.
void printStats(const std::vector<LevelRow>& rows, double seconds) {
    std::printf("%-6s %-5s %-12s %-12s %-10s %-10s %-10s\n", "world", "size", "givens",
                "by patterns", "dead ends", "crosses", "loops");
    for (int world = 1; world <= LevelTable::levelCount / LevelTable::levelsPerWorld; ++world) {
        Spread givens, patterns, deadEnds, crosses, loops;
        int size = 0;
        for (const LevelRow& row : rows) {
            if (LevelTable::world(row.level) != world) {
                continue;
            }
            // The table shows one size per world, that of the world's last row.
            size = row.dim;
            const BinaryBoard data = BinaryBoard::fromCsv(row.binData, row.dim);
            givens.values.push_back(data.filledCount());
            patterns.values.push_back(BinaryDeducer::deduce(data).byLinePatterns);
            // The pipes board is read as 10 x 10 whatever the level's dim, which applies to the
            // binary board.
            const PipeBoard::Census census = PipeBoard::fromCsv(row.pipSolution, 10, 10).census();
            deadEnds.values.push_back(census.deadEnds);
            crosses.values.push_back(census.crosses);
            loops.values.push_back(census.loops);
        }
        std::printf("%-6d %-5d %-12s %-12s %-10s %-10s %-10s\n", world, size, givens.text().c_str(),
                    patterns.text().c_str(), deadEnds.text().c_str(), crosses.text().c_str(),
                    loops.text().c_str());
    }
    std::printf("(min/median/max per world; 'by patterns': cells only whole-line reasoning "
                "fills)\ngenerated %zu levels in %.2f s\n",
                rows.size(), seconds);
}

const char* const kUsage =
    "usage: levelgen --update FILE [--seed N] | levelgen --stats [--seed N]\n"
    "  --update FILE  rewrite the LEVELS rows of the creation script FILE\n"
    "  --stats        print the content's figures per world\n"
    "  --seed N       generate from seed N instead of the game's own\n";

// Returns 2 for a wrong command line, which keeps it apart from the 1 that main() returns when the
// work itself fails.
int usage() {
    std::cerr << kUsage;
    return 2;
}

// A whole decimal number that fits the seed; none otherwise.
std::optional<std::uint32_t> seedFrom(const std::string& text) {
    std::uint32_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // from_chars stops at the first character that is not a digit, so "12x" is caught by the end
    // check. Empty text, a sign and a number too large for 32 bits are reported through error.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return seed;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::uint32_t seed = LevelContent::defaultSeed;
    std::string update;
    bool stats = false;
    try {
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (args[i] == "--help" || args[i] == "-h") {
                std::cout << kUsage;
                return 0;
            }
            // The value is consumed by ++i. An option that comes last without its value fails the
            // size check and falls through to the usage text. When an option is repeated, the last
            // one counts.
            if (args[i] == "--seed" && i + 1 < args.size()) {
                const std::optional<std::uint32_t> given = seedFrom(args[++i]);
                if (!given) {
                    return usage();
                }
                seed = *given;
            } else if (args[i] == "--update" && i + 1 < args.size()) {
                update = args[++i];
            } else if (args[i] == "--stats") {
                stats = true;
            } else {
                return usage();
            }
        }
        if (update.empty() && !stats) {
            return usage();
        }
        // Read before the levels are generated, so a wrong file name fails at once instead of
        // after the long part.
        const std::string script = update.empty() ? std::string() : readFile(update);
        const auto started = std::chrono::steady_clock::now();
        const std::vector<LevelRow> rows = LevelContent::generate(seed);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        if (!update.empty()) {
            // apply() finishes before writeFile() starts, so a script without a PROFILES line
            // throws and the file stays as it was.
            writeFile(update, ScriptUpdate::apply(script, rows));
        }
        // Both options may be given together; the figures then describe the same rows that were
        // just written.
        if (stats) {
            printStats(rows, took.count());
        }
    } catch (const std::exception& failure) {
        std::cerr << "levelgen: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
