#include "util/reg/WinRegistry.h"
#include "support/ServiceSupport.h"
#include "util/console/Console.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

using reg::WinRegistry;

namespace {

const QString kShellFolders =
    QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");

} // namespace

TEST(WinRegistry, RootsOtherThanUserAndMachineAreRefusedWithTheirDecimalValue) {
    const struct {
        std::uint32_t root;
        const char* message;
    } cases[] = {
        {0x80000003u, "hkey=-2147483645"}, {0x80000000u, "hkey=-2147483648"}, {0u, "hkey=0"}};
    for (const auto& c : cases) {
        try {
            // The cast keeps the bits and changes the sign: 0x80000003 is 2147483651, and less
            // 4294967296 that gives the -2147483645 of the message.
            WinRegistry::readRegistryValue(static_cast<std::int32_t>(c.root), kShellFolders,
                                           QStringLiteral("AppData"));
            ADD_FAILURE() << "no failure for " << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // The machine root is accepted even where it holds no such value: a missing value is an empty
    // result, not an exception.
    EXPECT_NO_THROW(WinRegistry::readRegistryValue(WinRegistry::LocalMachine, kShellFolders,
                                                   QStringLiteral("AppData")));
}

#ifndef _WIN32
// A relative data home would move the players' data with the folder the game is started
// from: it is ignored, and said so, like an unset one.
TEST(WinRegistry, AppDataIsTheXdgDataHomeTrimmedWhenItIsAnAbsolutePath) {
    testing_support::ScopedDataHome home;
    const QByteArray folder = home.path().toUtf8();
    const QString fallback = QDir::homePath() + QStringLiteral("/.local/share");
    const struct {
        QByteArray value;
        QString expected;
        bool warned;
    } cases[] = {
        {folder, home.path(), false},
        {folder + "  \t", home.path(), false},
        {"  " + folder + "\n", home.path(), false},
        {"   ", fallback, false},
        {"", fallback, false},
        {"data", fallback, true},
        {"./share", fallback, true},
        {" ../" + folder, fallback, true},
        {"~/.local/share", fallback, true},
    };
    // Trimming comes before the test for an absolute path, so blanks around a good folder do no
    // harm. " ../" plus the folder is still relative after the trim, and "~" is not expanded,
    // since that is the shell's work.
    for (const auto& c : cases) {
        qputenv("XDG_DATA_HOME", c.value);
        // A new capture for each row, so that a warning from an earlier row cannot count for this
        // one.
        console::Capture capture;
        EXPECT_EQ(WinRegistry::readRegistryValue(WinRegistry::CurrentUser, kShellFolders,
                                                 QStringLiteral("AppData")),
                  c.expected)
            << c.value.toStdString();
        EXPECT_EQ(capture.contains(QStringLiteral("XDG_DATA_HOME")), c.warned)
            << c.value.toStdString();
    }
}

// Without HOME the data goes to the home the password database names, never to
// "/.local/share" at the root.
TEST(WinRegistry, WithoutHomeTheUsersOwnHomeIsTaken) {
    testing_support::ScopedDataHome home;
    const QByteArray savedHome = qgetenv("HOME");
    const struct passwd* entry = getpwuid(getuid());
    ASSERT_TRUE(entry && entry->pw_dir && *entry->pw_dir);
    // Copied at once, because getpwuid returns static storage that a later call, even one inside
    // the lookup, may overwrite.
    const QString fromPasswd = QFile::decodeName(entry->pw_dir);
    qputenv("XDG_DATA_HOME", "");
    for (const char* value : {"", "relative/home"}) {
        SCOPED_TRACE(value);
        qputenv("HOME", value);
        EXPECT_EQ(WinRegistry::readRegistryValue(WinRegistry::CurrentUser, kShellFolders,
                                                 QStringLiteral("AppData")),
                  fromPasswd + QStringLiteral("/.local/share"));
    }
    // Unset is a case apart from the empty value tried in the loop, and must lead to the same
    // folder.
    qunsetenv("HOME");
    EXPECT_EQ(WinRegistry::readRegistryValue(WinRegistry::CurrentUser, kShellFolders,
                                             QStringLiteral("AppData")),
              fromPasswd + QStringLiteral("/.local/share"));
    qputenv("HOME", savedHome);
}

// Each row differs from the lookup that works in one part: the root, the key or the value.
TEST(WinRegistry, EverythingElseIsMissing) {
    const struct {
        std::int32_t root;
        const char* key;
        const char* value;
    } cases[] = {
        {WinRegistry::LocalMachine,
         "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "AppData"},
        {WinRegistry::CurrentUser, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer",
         "AppData"},
        {WinRegistry::CurrentUser,
         "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "Desktop"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(
            WinRegistry::readRegistryValue(c.root, QLatin1String(c.key), QLatin1String(c.value)))
            << c.key << " " << c.value;
}
#endif

TEST(WinRegistry, TrimCutsBlanksAndControlCharactersAtBothEnds) {
    EXPECT_EQ(WinRegistry::trimBlanks(QStringLiteral("C:\\Users\\a\\AppData   ")),
              QStringLiteral("C:\\Users\\a\\AppData"));
    // The length of 6 is given so that the closing NUL is part of the input; without it the text
    // would end before that character. The blank between a and b stays.
    EXPECT_EQ(WinRegistry::trimBlanks(QString::fromUtf8("\x01 a b\0", 6)), QStringLiteral("a b"));
    EXPECT_EQ(WinRegistry::trimBlanks(QStringLiteral(" \t\r\n")), QString());
}
