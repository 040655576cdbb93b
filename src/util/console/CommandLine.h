#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace console {

// The game's command line. It is answered before any window (or display) is needed:
// --help and --version print and end the program; the standard options of Qt programs
// (-platform NAME, -display NAME, -style NAME, -reverse...) are left to Qt; any other
// argument is refused with one line and the usage, and the game does not start.
class CommandLine {
public:
    // arguments: everything after the program's name. Returns the exit status when the
    // program is to end here, nothing when the game is to start.
    static std::optional<int> answer(const QStringList& arguments, const QString& version);

    static QString usage();

    // The status of a refused command line (as other command-line programs use).
    static constexpr int kRefused = 2;
};

} // namespace console
