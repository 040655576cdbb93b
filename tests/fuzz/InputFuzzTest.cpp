// Bounded fuzzing of the two readers of outside data: the XML text files and the level
// rows. Each round damages a valid input and feeds it in; nothing may crash, hang or
// throw anything but the reader's own refusal.
#include "fuzz/Mutator.h"
#include "rules/binary/Grid.h"
#include "rules/level/gLevel.h"
#include "rules/pipes/Grid.h"
#include "services/LevelRow.h"
#include "util/console/Console.h"
#include "util/xml/XlmLibReader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

// The XML test runs this many rounds, the level test three times as many: 9000.
constexpr int kRounds = 3000;

const QByteArray kDictionary =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<results_table>\n"
    "  <row id=\"menu.start\"><EN>Start</EN><FR>Jouer</FR><NL>Spelen</NL></row>\n"
    "  <row id=\"help1\"><EN>One\n            two &amp; three</EN></row>\n"
    "  <row id=\"1\"><EN>Page</EN><IMG>char1</IMG></row>\n</results_table>\n";

// The first three match rows of the dictionary, the fourth names a root element it lacks, and the
// last ends in a slash with no tag. Entry 0 also serves the closing check, so its text must stay
// in step with the dictionary.
const char* const kExpressions[] = {
    "results_table/row[@id='menu.start']/EN", "results_table/row[@id='help1']/EN",
    "results_table/row[@id='1']/IMG", "settings/MODE", "results_table/row[@id='x']/"};

// One complete level row as column texts. BIN_DATA holds 64 values for the 8 by 8 board of
// LVL_DIM; PIP_SOLUTION holds 100 for the 10 by 10 pipes.
QMap<QString, QString> levelOne() {
    return {
        {"LVL_ID", "1"},
        {"LVL_SKIN", "reactor1"},
        {"LVL_DIM", "8"},
        {"NBR", "0"},
        {"GRID_X", "373"},
        {"GRID_Y", "55"},
        {"GRID_P", "469"},
        {"GRID_T", "152"},
        {"GIFT", "p_r1_c5,p_r2_c5,p_r4_c1"},
        {"BIN_DATA", "0,1,-1,0,-1,0,1,0,-1,-1,0,0,1,-1,-1,0,0,0,-1,1,-1,-1,1,-1,-1,-1,0,-1,-1,-1,"
                     "0,-1,1,0,-1,-1,1,1,-1,0,0,-1,0,-1,1,-1,1,0,-1,0,-1,1,-1,0,-1,-1,1,-1,1,0,"
                     "-1,1,-1,1"},
        {"BIN_SOLUTION", "0,1,1,0,1,0,1,0,1,1,0,0,1,1,0,0,0,0,1,1,0,0,1,1,0,1,0,1,0,1,0,1,1,0,1,"
                         "0,1,1,0,0,0,1,0,1,1,0,1,0,1,0,0,1,0,0,1,1,1,0,1,0,0,1,0,1"},
        {"MTH_SOLUTION", "10,14,12,0,22,20,16,24,22,22,18,10,8,4,14,26,10,24,26,2,4,2,4,10,8,14,"
                         "28,8,26,20,6,24,0,16,14,2,28,28,6,24,4,18,20,12,2,18,12,12,26,20,2,0,"
                         "0,16,6,18,0,0,28,22,8,2,6,16"},
        {"PIP_SOLUTION", "6,1,1,1,3,6,1,3,13,3,7,3,14,6,9,5,3,5,1,9,5,9,7,9,5,3,2,6,1,4,6,0,9,2,"
                         "6,4,5,0,1,3,2,2,5,4,2,6,3,5,3,2,5,4,6,1,4,2,5,1,4,2,13,8,0,1,3,5,1,8,"
                         "1,4,6,4,7,3,5,1,1,10,1,3,2,13,4,5,1,3,6,1,11,2,5,1,1,1,1,4,5,1,1,4"},
    };
}

} // namespace

TEST(InputFuzz, DamagedXmlFilesGiveTextsOrTheEmptyText) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/d.xml";
    Mutator mutator(20261220);
    console::Capture quiet;
    // Built before the file exists and kept for all rounds, so state left behind by one damaged
    // file would show up in later lookups.
    const xml::XlmLibReader reader(path);
    for (int round = 0; round < kRounds; ++round) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A different size each round makes the reader parse again.
        f.write(mutator.mutate(kDictionary) + QByteArray(round % 7, ' '));
        // Closing flushes QFile's buffer, so the lookups below meet the whole text.
        f.close();
        for (const char* e : kExpressions)
            (void)reader.lookupText(QString::fromLatin1(e));
        // An id from the damaged file itself, as a screen might build one.
        (void)reader.lookupText("results_table/row[@id='" +
                                QString::fromLatin1(mutator.mutate("menu.start")) + "']/EN");
    }
    // The undamaged file still reads right after all that.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(kDictionary + "  ");
    f.close();
    EXPECT_EQ(reader.lookupText(kExpressions[0]), QStringLiteral("Start"));
}

TEST(InputFuzz, DamagedLevelRowsAreRefusedOrDecodeToWholeBoards) {
    const QMap<QString, QString> valid = levelOne();
    const QStringList columns = valid.keys();
    Mutator mutator(4242);
    int refused = 0;
    for (int round = 0; round < kRounds * 3; ++round) {
        // Starts from the valid row again, so damage never piles up and one column at a time is
        // hit.
        QMap<QString, QString> row = valid;
        const QString column = columns[mutator.pick(static_cast<int>(columns.size()))];
        // Latin-1 maps each byte to one character, so whatever bytes the damage produces reach the
        // decoder.
        row[column] = QString::fromLatin1(mutator.mutate(row[column].toLatin1()));
        try {
            // Decoding and construction both sit inside the try, so either may refuse the row. An
            // exception of another type escapes the catch and fails the test.
            const level::gLevel level(1, services::LevelRow::decode(row));
            // Compared with the level's own rows, not with 8, because LVL_DIM may be the damaged
            // column.
            ASSERT_EQ(level.binData.size(), static_cast<size_t>(level.rows));
            for (const auto& line : level.binData)
                ASSERT_EQ(line.size(), static_cast<size_t>(level.cols));
            // The pipes board has 10 rows whatever the size of the binary board.
            ASSERT_EQ(level.pipesData.size(), 10u);
            (void)level.binarySolutionGrid()->toCsv();
            (void)level.pipesGrid()->toCsv();
        } catch (const std::invalid_argument&) {
            // Counted so that a run in which no damage was ever refused fails at the end.
            ++refused;
        }
    }
    // Most damage is caught; the rest still made whole boards.
    EXPECT_GT(refused, 0);
}
