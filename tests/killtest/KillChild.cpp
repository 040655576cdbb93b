// Saves level results and puzzle pieces for slot 1 until it is killed. After each call
// has returned it writes one line to standard output: "S n" or "P n".
#include "services/DaoService.h"
#include "util/console/Console.h"

#include <cstdio>

int main() {
    // Standard output is the report channel; the game's own lines go elsewhere.
    console::setSink([](console::Stream, const QString& line) {
        std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    });
    services::DaoService dao(QStringLiteral("1.37"));
    services::ProfileMap slot = dao.getProfile(1);
    if (slot.value(QStringLiteral("seq")).isEmpty()) {
        dao.saveProfile(slot, QStringLiteral("Tester"), 1);
        slot = dao.getProfile(1);
    }
    long long n = slot.value(QStringLiteral("totalScore")).toLongLong() + 1;
    for (;; ++n) {
        dao.saveLevelResult(1, slot.value(QStringLiteral("prc")), QStringLiteral("0.42"),
                            slot.value(QStringLiteral("cmp")), slot.value(QStringLiteral("puzz")),
                            QString(), n, n);
        std::printf("S %lld\n", n);
        std::fflush(stdout);
        dao.addPuzzlePiece(1, QStringLiteral("reactor1"),
                           QStringLiteral("p_") + QString::number(n));
        std::printf("P %lld\n", n);
        std::fflush(stdout);
    }
}
