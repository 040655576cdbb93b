/*
 * Sorts the arguments into those Qt will take and those meant for the game, then acts on the
 * latter. answer() walks the list once, steps over Qt's options together with their values and
 * collects the rest in order. With nothing left the game starts, a lone help or version option
 * prints and gives status 0, and whatever else ends in kRefused with the reason and the usage on
 * standard error.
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

// Qt's own options, as its applications take them, with one dash or two; "=value" may
// join the value to the option.
const QStringList kQtOptionsWithValue = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "name",          "title",   "visual",
    "ncols",       "qmljsdebugger"};
const QStringList kQtFlags = {"reverse", "widgetcount", "nograb", "dograb", "sync", "cmap"};

// The option's name without its dashes and value; empty when it is no option.
QString optionName(const QString& a) {
    if (!a.startsWith(QLatin1Char('-')))
        return {};
    // For "--style=fusion" bare is "style=fusion" and the name "style"; "-style" gives the same
    // name.
    const QString bare = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
    return bare.section(QLatin1Char('='), 0, 0);
}

bool joinsItsValue(const QString& a) {
    return a.contains(QLatin1Char('='));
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
        "Qt's standard options are taken too, such as -platform NAME, -display NAME,\n"
        "-style NAME and -reverse.\n"
        "\n"
        "Without an option the game starts. The players are kept in\n"
        "$XDG_DATA_HOME/Cindermoor (by default ~/.local/share/Cindermoor).");
}

std::optional<int> CommandLine::answer(const QStringList& arguments, const QString& version) {
    // Qt's options are Qt's to take; what is left is the game's.
    QStringList own;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        const QString name = optionName(a);
        // A flag takes no value: "-reverse" is left to Qt, but "-reverse=1" falls through to the
        // game's own arguments and is refused.
        if (kQtFlags.contains(name) && !joinsItsValue(a))
            continue;
        if (!kQtOptionsWithValue.contains(name)) {
            own << a;
            continue;
        }
        // With "-style fusion" the ++i steps over "fusion" whatever it looks like, so "-style
        // --help" shows no help. "-style=fusion" stops before the ++i and leaves the next argument
        // to be read.
        if (!joinsItsValue(a) && ++i >= arguments.size()) {
            err(QStringLiteral("cindermoor: ") + a + QStringLiteral(" needs a value"));
            err(usage());
            return kRefused;
        }
    }
    if (own.isEmpty())
        return std::nullopt;
    if (own.size() == 1 && isHelp(own.first())) {
        out(usage());
        return 0;
    }
    if (own.size() == 1 && isVersion(own.first())) {
        out(QStringLiteral("cindermoor ") + version);
        return 0;
    }
    // "--help x" names x as unknown, while "--help --version" holds nothing unknown and gets the
    // other message.
    const auto unknown = std::find_if(own.begin(), own.end(),
                                      [](const QString& a) { return !isHelp(a) && !isVersion(a); });
    err(unknown != own.end() ? QStringLiteral("cindermoor: unknown argument: ") + *unknown
                             : QStringLiteral("cindermoor: one option at a time"));
    err(usage());
    return kRefused;
}

} // namespace console
