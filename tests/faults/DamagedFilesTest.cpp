// Every file the game reads from outside, damaged one at a time: the game must start,
// stay usable through a short round of play and say what is wrong on the console.
#include "NavigationListener.h"
#include "Start.h"
#include "services/AppService.h"
#include "support/TestSupport.h"
#include "util/console/Console.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

enum class Damage { Missing, Empty, Truncated, Garbage };

// Works on the bytes handed in and gives back a changed copy; the caller writes the result to
// disk. An empty original stays empty under each kind of damage.
QByteArray damaged(const QByteArray& original, Damage d) {
    switch (d) {
    case Damage::Empty:
        return {};
    case Damage::Truncated:
        // Integer division rounds down, so 1001 bytes leave the first 500: the start of the file
        // stays valid and the break comes midway.
        return original.left(original.size() / 2);
    case Damage::Garbage: {
        QByteArray junk = original;
        // Changes bytes 0, 7, 14 and so on and keeps the length. The odd factor and odd addend
        // flip the lowest bit, so no touched byte can keep its value: '<' is 60, 60 * 31 + 17 =
        // 1877, and its low eight bits are 85, 'U'.
        for (qsizetype i = 0; i < junk.size(); i += 7)
            junk[i] = static_cast<char>(junk[i] * 31 + 17);
        return junk;
    }
    case Damage::Missing:
        // No content stands for a missing file; the test removes the file instead of writing this
        // result.
        break;
    }
    return {};
}

// The words also end the generated test names, so they must stay distinct and hold only letters,
// digits or underscores.
const char* name(Damage d) {
    switch (d) {
    case Damage::Missing:
        return "missing";
    case Damage::Empty:
        return "empty";
    case Damage::Truncated:
        return "truncated";
    case Damage::Garbage:
        return "garbage";
    }
    return "";
}

// A short round of play through the real screens; true when every step showed a new
// screen of the expected kind.
void playARound(cindermoor::Start& window) {
    services::AppService& s = *cindermoor::Start::service();
    // ASSERT_TRUE returns from this lambda only, so the later steps still run after one fails.
    const auto shows = [&](const QString& action, const char* screen) {
        window.listener().perform(action);
        ASSERT_TRUE(window.screen()) << action.toStdString();
        EXPECT_EQ(QString::fromLatin1(window.screen()->metaObject()->className()),
                  QString::fromLatin1(screen))
            << action.toStdString();
    };
    shows(QStringLiteral("MAIN"), "menu::Main");
    shows(QStringLiteral("PROFILES"), "menu::Profiles");
    // Fills slot 1 straight through the data layer, without the profile editor, so that LOGIN1 has
    // a named player to enter. The database test reads this name back.
    services::ProfileMap slot = s.dao->getProfile(1);
    s.dao->saveProfile(slot, QStringLiteral("Tess"), 2);
    shows(QStringLiteral("LOGIN1"), "menu::Story");
    shows(QStringLiteral("LEVELS"), "menu::Levels");
    shows(QStringLiteral("LEVEL_1"), "menu::Treasures");
    shows(QStringLiteral("CHEST_1"), "binary::gBinary");
    // Runs the event loop for a moment, so that the game's pending events are handled before the
    // next screen replaces it.
    QTest::qWait(30);
    shows(QStringLiteral("CHEST_2"), "pipes::gPipes");
    shows(QStringLiteral("HELP2"), "menu::Tutorial");
    shows(QStringLiteral("ACHIEVEMENTS"), "menu::Achievements");
    shows(QStringLiteral("SCORES"), "menu::HighScores");
    shows(QStringLiteral("BOOK"), "menu::Book");
}

struct Case {
    const char* file;
    Damage damage;
    const char* said; // part of the console line that tells of it; empty: nothing to say
};

class DamagedFile : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(DamagedFile, TheGameStartsAndStaysUsable) {
    const Case c = GetParam();
    // The data folder and program copy are declared before the window, so they outlive it, and the
    // damage is done before the game starts.
    testing_support::ScopedDataHome home;
    testing_support::ProgramCopy program;
    const QString file = QString::fromLatin1(c.file);
    if (c.damage == Damage::Missing)
        program.remove(file);
    else
        program.write(file, damaged(program.original(file), c.damage));

    console::Capture capture;
    {
        // The inner scope destroys the window before the checks, so lines printed while closing
        // are captured too.
        cindermoor::Start window;
        window.launch(1); // the splash is read too
        QTest::qWait(20);
        playARound(window);
    }
    // Tests the first character, so the pointer must not be null. With an empty text only the
    // round of play and the line limit are checked.
    if (*c.said) {
        EXPECT_TRUE(capture.contains(QString::fromLatin1(c.said)))
            << c.file << " " << name(c.damage) << ":\n"
            << capture.lines().join('\n').toStdString();
    }
    // A bad file is told once, not at every text of every screen.
    EXPECT_LT(capture.lines().size(), 40) << capture.lines().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    EachFile, DamagedFile,
    ::testing::Values(Case{"res/xml/dictionary.xml", Damage::Missing, "node not found"},
                      Case{"res/xml/dictionary.xml", Damage::Truncated, "node not found"},
                      Case{"res/xml/story.xml", Damage::Garbage, "node not found"},
                      Case{"res/xml/story.xml", Damage::Empty, "node not found"},
                      Case{"res/xml/props.xml", Damage::Missing, "node not found"},
                      Case{"res/xml/props.xml", Damage::Garbage, ""},
                      Case{"res/img/splash.jpg", Damage::Truncated, ""},
                      Case{"res/img/splash.jpg", Damage::Missing, "splash.jpg"},
                      Case{"res/img/title.png", Damage::Garbage, "title.png"},
                      Case{"sounds/boss.mp3", Damage::Empty, "Audio file not supported"},
                      Case{"sounds/type2.mp3", Damage::Garbage, ""},
                      Case{"sounds/type1.mp3", Damage::Truncated, ""},
                      Case{"sounds/type3.mp3", Damage::Missing, ""},
                      Case{"sounds/coin.wav", Damage::Empty, ""}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // GoogleTest wants unique names without dots or slashes: an empty sounds/boss.mp3 becomes
        // boss_mp3_empty. Listing the same file and damage twice would clash.
        QString n = QString::fromLatin1(info.param.file).section('/', -1);
        n.replace('.', '_');
        return (n + "_" + name(info.param.damage)).toStdString();
    });

TEST(DamagedDatabase, ACorruptFileIsSetAsideAndTheGameStarts) {
    testing_support::ScopedDataHome home;
    QDir().mkpath(home.databaseFolder());
    QFile db(home.databaseFolder() + QStringLiteral("/cindermoor.db"));
    ASSERT_TRUE(db.open(QIODevice::WriteOnly));
    // An SQLite file opens with a fixed header text, which this repeated byte cannot match.
    db.write(QByteArray(8192, '\x5a'));
    db.close();
    console::Capture capture;
    cindermoor::Start window;
    playARound(window);
    // Reading back the name saved during the round shows that a working database took the damaged
    // one's place.
    EXPECT_EQ(cindermoor::Start::service()->dao->getProfile(1).value("name"),
              QStringLiteral("Tess"));
    const QStringList kept = QDir(home.databaseFolder()).entryList(QDir::Files);
    EXPECT_GE(kept.size(), 2) << kept.join(' ').toStdString(); // the damaged one is kept
}
