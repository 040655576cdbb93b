/*
 * Decides from the arguments alone whether the program ends at once, and with which status, or
 * goes on to start the game. Answers that were asked for go to standard output with status 0,
 * refusals to standard error with status 2.
 */
#include "util/console/CommandLine.h"

#include "util/console/Console.h"

#include <algorithm>

namespace console {
namespace {

bool isHelp(const QString& a) {
    return a == QLatin1String("--help") || a == QLatin1String("-h");
}

bool isVersion(const QString& a) {
    return a == QLatin1String("--version") || a == QLatin1String("-v");
}

} // namespace

QString CommandLine::usage() {
    return QStringLiteral(
        "Usage: cindermoor [--help | --version]\n"
        "A puzzle game: eight worlds of binary puzzles, pipe games and memory games,\n"
        "each closed by a sliding-picture boss.\n"
        "\n"
        "  -h, --help     show this help and quit\n"
        "  -v, --version  show the game's version and quit\n"
        "\n"
        "Without an option the game starts. The players are kept in\n"
        "$XDG_DATA_HOME/Cindermoor (by default ~/.local/share/Cindermoor).");
}

std::optional<int> CommandLine::answer(const QStringList& arguments, const QString& version) {
    if (arguments.isEmpty())
        return std::nullopt;
    if (arguments.size() == 1 && isHelp(arguments.first())) {
        out(usage());
        return 0;
    }
    if (arguments.size() == 1 && isVersion(arguments.first())) {
        out(QStringLiteral("cindermoor ") + version);
        return 0;
    }
    // Two known options together, such as --help --version, leave nothing unknown and get the
    // second message; --help foo names foo. Only the first unknown argument is reported.
    const auto unknown = std::find_if(arguments.begin(), arguments.end(),
                                      [](const QString& a) { return !isHelp(a) && !isVersion(a); });
    err(unknown != arguments.end() ? QStringLiteral("cindermoor: unknown argument: ") + *unknown
                                   : QStringLiteral("cindermoor: one option at a time"));
    // The usage goes to standard error here, so a refused call leaves standard output empty.
    err(usage());
    return kRefused;
}

} // namespace console
