#include "GameVersion.h"
#include "OneCopy.h"
#include "Start.h"
#include "util/console/CommandLine.h"
#include "util/console/Console.h"
#include "util/db/Database.h"
#include "util/files/SessionBus.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    // Answered before the application exists, as that needs a display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const auto status =
            console::CommandLine::answer(arguments, QString::fromLatin1(project::version)))
        return *status;

    files::leaveSessionBusAlone();
    QApplication app(argc, argv);
    cindermoor::OneCopy copy;
    if (copy.taken()) {
        const bool heard = copy.callRunning();
        console::out(heard ? QStringLiteral("Cindermoor is already running with this data folder; "
                                            "its window is brought forward")
                           : QStringLiteral("Cindermoor is already running with this data folder"));
        return 0;
    }
    if (!copy.lockRefused().isEmpty()) {
        console::err(copy.lockRefused() +
                     QStringLiteral("; the game asks whether to play without saving"));
        db::Database::keepOffTheDisk(copy.lockRefused());
    }
    // Until the window is built and out, a later start hears only that the game runs.
    const auto window = cindermoor::Start::launchBehindSplash();
    copy.listen([&window] { window->bringForward(); });
    const int status = QApplication::exec();
    window->leave();
    copy.stopListening();
    // What is left is memory and the window system's connection, which the system takes
    // back at once; taking the game apart piece by piece would keep the player waiting.
    std::fflush(nullptr);
    std::_Exit(status);
}
