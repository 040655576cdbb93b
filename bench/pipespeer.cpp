// Our hard pipes boards side by side with a peer's: boards made by `sgt-net --generate`
// (a Debian package, run here as it is) are read into our tiles and solved by our
// reasoning, counting the rounds it takes and the share that needs the whole network.
// `bench_pipespeer [boards]`; without the peer installed only our side is printed.
#include "rules/freeplay/FreshBoard.h"
#include "rules/levelgen/PipeDeducer.h"
#include "rules/levelgen/PipeGenerator.h"
#include "rules/levelgen/PipeTiles.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using levelgen::PipeBoard;
using levelgen::PipeDeducer;
using levelgen::PipeTiles;

namespace {

struct Figures {
    int boards = 0;
    int solved = 0;
    int network = 0;
    std::vector<int> passes;

    void add(const PipeBoard& board) {
        ++boards;
        const PipeDeducer::Result result = PipeDeducer::deduce(board);
        if (!result.solved)
            return;
        ++solved;
        network += result.hardest == PipeDeducer::Reasoning::Network;
        passes.push_back(result.passes);
    }

    void print(const char* who, int size) {
        std::sort(passes.begin(), passes.end());
        std::printf("%-5s %2d x %-2d  boards %4d  solved %5.1f%%  network %5.1f%%  passes median "
                    "%3d\n",
                    who, size, size, boards, 100.0 * solved / std::max(boards, 1),
                    100.0 * network / std::max(boards, 1),
                    passes.empty() ? 0 : passes[passes.size() / 2]);
    }
};

// A peer's description: one hex digit a tile, whose bits are its sides counter-clockwise
// from the right. Only a tile's shape matters, since every tile is turned anyway.
std::vector<PipeBoard> peerBoards(int size, int count) {
    QProcess peer;
    peer.start(
        QStringLiteral("/usr/games/sgt-net"),
        {QStringLiteral("--generate"), QString::number(count), QStringLiteral("%1x%1").arg(size)});
    std::vector<PipeBoard> boards;
    if (!peer.waitForFinished(600000))
        return boards;
    const int sides[] = {PipeTiles::Right, PipeTiles::Top, PipeTiles::Left, PipeTiles::Bottom};
    for (const QString& line : QString::fromLatin1(peer.readAllStandardOutput()).split('\n')) {
        const QString tiles = line.section(QLatin1Char(':'), 1);
        if (tiles.size() != size * size)
            continue;
        PipeBoard board(size, size);
        for (int cell = 0; cell < size * size; ++cell) {
            const int bits = tiles.mid(cell, 1).toInt(nullptr, 16);
            int mask = 0;
            for (int k = 0; k < 4; ++k)
                mask |= (bits >> k & 1) != 0 ? sides[k] : 0;
            board.setCell(cell, PipeTiles::codeFor(mask));
        }
        boards.push_back(board);
    }
    return boards;
}

} // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    for (const int size : {6, 8, 10, 12, 14}) {
        Figures ours;
        for (int s = 0; s < count; ++s) {
            levelgen::Random random(0x2545f491U * static_cast<unsigned>(s + 1));
            const auto made = levelgen::PipeGenerator(freeplay::FreshBoard::gradedPipeLimits(
                                                          size, freeplay::Difficulty::Hard))
                                  .graded(PipeDeducer::Reasoning::Network, random);
            ours.add(made.board);
        }
        ours.print("ours", size);
        Figures peer;
        for (const PipeBoard& board : peerBoards(size, count))
            peer.add(board);
        if (peer.boards > 0)
            peer.print("peer", size);
    }
    return 0;
}
