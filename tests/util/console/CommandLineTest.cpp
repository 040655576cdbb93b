/*
 * Checks what the command line yields for given arguments: no status when the game should start, 0
 * when a question was answered on standard output, and a refusal status with two entries on the
 * error output for anything not accepted. The loops run tables of cases and make a new console
 * capture for each one, so a line counted in one case cannot come from another. The version is
 * passed in as text, which keeps the expected output fixed.
 */
#include "util/console/CommandLine.h"
#include "util/console/Console.h"

#include <gtest/gtest.h>

using console::CommandLine;

TEST(CommandLine, NoArgumentStartsTheGameAndPrintsNothing) {
    console::Capture capture;
    // An empty optional is the sign to go on. A status of 0 would mean the question is answered
    // and the program is done.
    EXPECT_FALSE(CommandLine::answer({}, QStringLiteral("1.38")).has_value());
    EXPECT_TRUE(capture.lines().isEmpty());
}

TEST(CommandLine, HelpAndVersionGoToStandardOutputAndEndWell) {
    const struct {
        QStringList args;
        QString firstLine;
    } cases[] = {
        {{QStringLiteral("--help")}, QStringLiteral("Usage: cindermoor [--help | --version]")},
        {{QStringLiteral("-h")}, QStringLiteral("Usage: cindermoor [--help | --version]")},
        {{QStringLiteral("--version")}, QStringLiteral("cindermoor 1.38")},
        {{QStringLiteral("-v")}, QStringLiteral("cindermoor 1.38")},
    };
    for (const auto& c : cases) {
        console::Capture capture;
        // Comparing the optional with a plain 0 also fails when it is empty, so "no status" cannot
        // pass for a good end.
        EXPECT_EQ(CommandLine::answer(c.args, QStringLiteral("1.38")), 0)
            << c.args.join(' ').toStdString();
        ASSERT_EQ(capture.errLines().size(), 0);
        ASSERT_EQ(capture.outLines().size(), 1);
        // One entry may hold several lines. Only the text before the first line break is compared,
        // so the rest of the usage can change freely.
        EXPECT_EQ(capture.outLines().first().section(QLatin1Char('\n'), 0, 0), c.firstLine);
    }
}

TEST(CommandLine, AnythingElseIsRefusedWithOneLineAndTheUsage) {
    const struct {
        QStringList args;
        QString line;
    } cases[] = {
        {{QStringLiteral("--fullscreen")},
         QStringLiteral("cindermoor: unknown argument: --fullscreen")},
        {{QStringLiteral("-platform")}, QStringLiteral("cindermoor: -platform needs a value")},
        {{QStringLiteral("-reverse=1")},
         QStringLiteral("cindermoor: unknown argument: -reverse=1")},
        {{QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("save.db")},
         QStringLiteral("cindermoor: unknown argument: save.db")},
        {{QStringLiteral("--help"), QStringLiteral("save.db")},
         QStringLiteral("cindermoor: unknown argument: save.db")},
        {{QStringLiteral("--HELP")}, QStringLiteral("cindermoor: unknown argument: --HELP")},
        {{QString()}, QStringLiteral("cindermoor: unknown argument: ")},
        {{QStringLiteral("--help"), QStringLiteral("--version")},
         QStringLiteral("cindermoor: one option at a time")},
    };
    for (const auto& c : cases) {
        console::Capture capture;
        EXPECT_EQ(CommandLine::answer(c.args, QStringLiteral("1.38")), CommandLine::kRefused);
        EXPECT_TRUE(capture.outLines().isEmpty());
        // Order counts here: the reason comes first, then the usage, as two entries. An empty
        // argument still gets its reason, with nothing after the colon.
        EXPECT_EQ(capture.errLines(), QStringList({c.line, CommandLine::usage()}));
    }
}

// The options every Qt program takes are left to Qt, with their values; the game's own
// are answered beside them.
TEST(CommandLine, QtsOwnOptionsAreLeftToQt) {
    const struct {
        QStringList args;
        std::optional<int> status;
        QString out;
    } cases[] = {
        {{QStringLiteral("-platform"), QStringLiteral("offscreen")}, std::nullopt, {}},
        {{QStringLiteral("--platform=xcb")}, std::nullopt, {}},
        {{QStringLiteral("-display"), QStringLiteral(":1"), QStringLiteral("-reverse")},
         std::nullopt,
         {}},
        {{QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("--version")},
         0,
         QStringLiteral("cindermoor 1.38")},
        // A value that looks like the game's option is still the Qt option's value.
        {{QStringLiteral("-qwindowtitle"), QStringLiteral("--help")}, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        console::Capture capture;
        // Two empty optionals compare equal, so a nullopt case demands that no status comes back.
        EXPECT_EQ(CommandLine::answer(c.args, QStringLiteral("1.38")), c.status)
            << c.args.join(' ').toStdString();
        EXPECT_TRUE(capture.errLines().isEmpty()) << c.args.join(' ').toStdString();
        // An empty expected text stands for no output at all, not for one blank line.
        EXPECT_EQ(capture.outLines(), c.out.isEmpty() ? QStringList() : QStringList{c.out});
    }
}
