// Time from an action to its painted screen, per screen: the median of many visits.
// Each visit performs the action through the navigation, as a click would, and paints
// the new screen once into an off-screen image.
//   bench_screens [visits] [--shots DIR]   (DIR receives one PNG per screen)
#include "NavigationListener.h"
#include "Start.h"
#include "app/Navigator.h"
#include "rules/level/FreeLevel.h"
#include "services/AppService.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Visit {
    const char* screen;
    const char* action;
    const char* before; // an action that sets the scene, not timed; may be empty
    int sliding = 0;    // a free sliding picture of this size to play, its picture cut anew
};

// One line per screen.
const Visit kVisits[] = {
    {"Book", "BOOK", ""},
    {"Main", "MAIN", ""},
    {"Profiles", "PROFILES", ""},
    {"Profile", "PLAYER1", ""},
    {"Profile (free)", "PLAYER2", ""},
    {"Story", "STORY", ""},
    {"TheEnd", "THEEND", ""},
    {"Credits", "CREDITS", ""},
    {"HighScores", "SCORES", ""},
    {"Achievements", "ACHIEVEMENTS", ""},
    {"PuzzleBag", "PUZZLEBAG", "LEVEL_1"},
    {"Tutorial", "HELP", ""},
    {"Tutorial (from a game)", "HELP4", ""},
    {"Levels", "LEVELS", ""},
    {"Treasures", "LEVEL_1", ""},
    {"gBinary (14 x 14)", "CHEST_1", "LEVEL_71"},
    {"gPipes (level 71)", "CHEST_2", "LEVEL_71"},
    {"gMatch (14 x 14)", "CHEST_3", "LEVEL_71"},
    {"gBoss", "BOSS_10", ""},
    {"gBoss (free 3 x 3)", "FREEGAME", "", 3},
    {"gBoss (free 4 x 4)", "FREEGAME", "", 4},
    {"gBoss (free 5 x 5)", "FREEGAME", "", 5},
    // Deleting the player leaves nobody logged in: these stay last.
    {"Main (nobody)", "MAIN", "DELETE1"},
    {"Profiles (nobody)", "PROFILES", "DELETE1"},
};

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A logged-in player with some of everything, so the screens have content to show.
void preparePlayer(services::AppService& s) {
    services::ProfileMap p = s.dao->getProfile(1);
    s.dao->saveProfile(p, QStringLiteral("Bencher"), 2);
    s.dao->setDefaultProfile(1);
    for (const char* item : {"body", "sword", "cloak1", "cloak2", "helmet", "shield"})
        s.dao->addGear(1, 2, QString::fromLatin1(item));
    for (const char* piece : {"p_r1_c5", "p_r2_c5", "p_r4_c1", "p_r3_c3"})
        s.dao->addPuzzlePiece(1, QStringLiteral("reactor1"), QString::fromLatin1(piece));
    for (const char* ach : {"1", "3", "9", "14"})
        s.dao->addAchievement(1, QString::fromLatin1(ach));
    s.dao->database().execute(QStringLiteral(
        "UPDATE PROFILES SET STORY = '1', STARTED = 'Y', SCORE = 123456, PLAYTIME = 3725 "
        "WHERE PRF_ID = 1"));
    s.loadProfile();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    QApplication app(argc, argv);

    int visits = 30;
    QString shots;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--shots") && i + 1 < args.size())
            shots = args[++i];
        else
            visits = std::max(1, args[i].toInt());
    }
    if (!shots.isEmpty())
        QDir().mkpath(shots);

    cindermoor::Start window;
    services::AppService& service = *cindermoor::Start::service();
    preparePlayer(service);
    // Time the windowed layout; the title screen is shot in full screen as well.
    service.fullScreen = false;

    std::printf("%-24s %10s %10s\n", "screen", "median ms", "max ms");
    for (const Visit& v : kVisits) {
        std::vector<double> times;
        for (int i = 0; i < visits; ++i) {
            if (*v.before)
                window.listener().perform(QString::fromLatin1(v.before));
            if (v.sliding > 0)
                window.navigator().freeLevel = level::FreeLevel::of(freeplay::FreshBoard::make(
                    {freeplay::Game::Sliding, v.sliding,
                     static_cast<freeplay::Difficulty>(v.sliding - 3), 1u + unsigned(i), 1}));
            settle();
            QElapsedTimer clock;
            clock.start();
            window.listener().perform(QString::fromLatin1(v.action));
            QWidget* screen = window.screen();
            const QPixmap painted = screen ? screen->grab() : QPixmap();
            times.push_back(clock.nsecsElapsed() / 1e6);
            if (i == 0 && !shots.isEmpty() && !painted.isNull())
                painted.save(QDir(shots).filePath(QString::fromLatin1(v.screen) + ".png"));
        }
        std::printf("%-24s %10.2f %10.2f\n", v.screen, median(times),
                    *std::max_element(times.begin(), times.end()));
        std::fflush(stdout);
    }

    if (!shots.isEmpty()) {
        service.fullScreen = true;
        window.listener().perform(QStringLiteral("BOOK"));
        window.screen()->grab().save(
            QDir(shots).filePath(QStringLiteral("Book (full screen).png")));
    }
    return 0;
}
