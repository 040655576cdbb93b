/*
 * Checks the three ways CommandLine::answer can end: no result, so the game starts; 0 after
 * printing help or version; or kRefused for anything else. A Capture is created before each call,
 * and a fresh one for each case, so the lines checked belong to that call alone.
 */
#include "util/console/CommandLine.h"
#include "util/console/Console.h"

#include <gtest/gtest.h>

using console::CommandLine;

TEST(CommandLine, NoArgumentStartsTheGameAndPrintsNothing) {
    console::Capture capture;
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
        // An empty optional does not equal 0, so this also fails if the option was not answered at
        // all.
        EXPECT_EQ(CommandLine::answer(c.args, QStringLiteral("1.38")), 0)
            << c.args.join(' ').toStdString();
        ASSERT_EQ(capture.errLines().size(), 0);
        ASSERT_EQ(capture.outLines().size(), 1);
        // One captured entry may hold several lines of text, as a usage text can; only the part
        // before the first line break is compared.
        EXPECT_EQ(capture.outLines().first().section(QLatin1Char('\n'), 0, 0), c.firstLine);
    }
}

// The cases also fix which complaint wins. An unknown argument is named even after a valid option,
// only the first unknown one is reported, and two valid options get a message of their own.
// Matching is case-sensitive, and an empty argument counts as unknown, not as missing.
TEST(CommandLine, AnythingElseIsRefusedWithOneLineAndTheUsage) {
    const struct {
        QStringList args;
        QString line;
    } cases[] = {
        {{QStringLiteral("--fullscreen")},
         QStringLiteral("cindermoor: unknown argument: --fullscreen")},
        {{QStringLiteral("-platform"), QStringLiteral("offscreen")},
         QStringLiteral("cindermoor: unknown argument: -platform")},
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
        // Comparing the whole list fixes both the order, message before usage, and that nothing
        // else reaches the error output.
        EXPECT_EQ(capture.errLines(), QStringList({c.line, CommandLine::usage()}));
    }
}
