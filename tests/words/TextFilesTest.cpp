/*
 * Checks the content of the dictionary, story and settings files against the rules the lookups and
 * the text zone rely on. The fixture parses all three before each test. Structural rules (ids,
 * duplicates, child elements) are then checked on the raw XML nodes, while story texts and
 * pictures, settings and line indentation are read through the lookup methods of TextFiles. Tests
 * share no state, so they can run alone or in any order.
 */
#include "TextFiles.h"

#include "layout/items/gTextZone.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

using words::languages;

class TextFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs on files
        // that did not load.
        ASSERT_TRUE(files.load(&error)) << error.toStdString();
    }
    words::TextFiles files;
};

// A missing element gives a null node, whose text reads as an empty string, so absent and blank
// texts look the same to the caller.
QString blankTrimmed(const pugi::xml_node& node) {
    return QString::fromStdString(node.text().as_string()).trimmed();
}

TEST_F(TextFilesTest, RootsAreTheOnesTheLookupsStartFrom) {
    EXPECT_STREQ(files.dictionary().document_element().name(), "results_table");
    EXPECT_STREQ(files.story().document_element().name(), "results_table");
    EXPECT_STREQ(files.props().document_element().name(), "settings");
}

TEST_F(TextFilesTest, EveryDictionaryRowHasOneTextInEveryLanguage) {
    QSet<QString> seen;
    int rows = 0;
    for (const pugi::xml_node row : files.dictionary().document_element().children("row")) {
        ++rows;
        const QString id = QString::fromUtf8(row.attribute("id").value());
        SCOPED_TRACE(id.toStdString());
        // Fatal, unlike the checks below: without an id the rest of the row could not be judged or
        // reported, so the test stops here.
        ASSERT_FALSE(id.isEmpty());
        // An apostrophe would end the quoted id of the lookup expression.
        EXPECT_FALSE(id.contains(QLatin1Char('\''))) << "apostrophe in the id";
        // The first row of an id wins: a second one would never be read.
        EXPECT_FALSE(seen.contains(id)) << "duplicate id";
        seen.insert(id);
        for (const QString& language : languages()) {
            // Kept in a named variable because constData() points into it and the child ranges
            // below use that pointer while iterating.
            const QByteArray code = language.toLatin1();
            // Counting catches a repeated element as well as a missing one; child() below sees
            // only the first.
            EXPECT_EQ(std::distance(row.children(code.constData()).begin(),
                                    row.children(code.constData()).end()),
                      1)
                << language.toStdString();
            EXPECT_FALSE(blankTrimmed(row.child(code.constData())).isEmpty())
                << "no " << language.toStdString() << " text";
        }
        // This walks child nodes of every kind, so loose text directly inside a row fails too: its
        // node name is empty.
        for (const pugi::xml_node child : row.children())
            EXPECT_TRUE(languages().contains(QString::fromUtf8(child.name())))
                << "a child of no language offered: " << child.name();
    }
    // With no rows the loop above would pass without checking anything.
    EXPECT_GT(rows, 0);
}

TEST_F(TextFilesTest, StoryHasOnePageWithPictureAndTextsPerLevel) {
    static const QSet<QString> pictures{"char1", "char2", "char3", "char4", "char5",
                                        "char6", "char7", "char8", "bird0", "bird1"};
    int expected = 1;
    // Ids must run 1, 2, 3... in document order. The counter ends one past the last row, so 80
    // rows leave it at 81.
    for (const pugi::xml_node row : files.story().document_element().children("row")) {
        EXPECT_EQ(QString::fromUtf8(row.attribute("id").value()), QString::number(expected));
        ++expected;
    }
    EXPECT_EQ(expected - 1, 80);
    for (int page = 1; page <= 80; ++page) {
        SCOPED_TRACE(page);
        EXPECT_TRUE(pictures.contains(files.storyImage(page)))
            << files.storyImage(page).toStdString();
        for (const QString& language : languages())
            EXPECT_FALSE(files.storyText(page, language).trimmed().isEmpty())
                << language.toStdString();
    }
    // Nothing beyond the last level.
    EXPECT_TRUE(files.storyImage(81).isEmpty());
}

TEST_F(TextFilesTest, TheFirstThreeLanguagesAreAlwaysOffered) {
    for (const char* code : {"EN", "FR", "NL"})
        EXPECT_TRUE(languages().contains(QString::fromLatin1(code))) << code;
}

TEST_F(TextFilesTest, PropsShipNoLanguageWithDefaultModeAndSpeed) {
    // Empty, so the desktop's language (or the player's own choice) decides.
    EXPECT_TRUE(files.props().document_element().child("LANGUAGE"));
    // A null QString equals an empty one, so this accepts either; the child check before it is
    // what proves the element is there.
    EXPECT_EQ(files.setting(QStringLiteral("LANGUAGE")), QString());
    // Empty means normal play at one tick per second.
    EXPECT_TRUE(files.props().document_element().child("MODE"));
    EXPECT_TRUE(files.props().document_element().child("SPEED"));
    EXPECT_EQ(files.setting(QStringLiteral("MODE")), QString());
    EXPECT_EQ(files.setting(QStringLiteral("SPEED")), QString());
}

// Continuation lines carry exactly twelve blanks, which the text zone removes: so
// every shown line starts at the margin and no stray blank is left.
TEST_F(TextFilesTest, MultiLineTextsAreIndentedByExactlyTwelveBlanks) {
    const auto check = [](const QString& where, const QString& text) {
        SCOPED_TRACE(where.toStdString());
        const QStringList lines = text.split(QLatin1Char('\n'));
        EXPECT_FALSE(lines.first().startsWith(QLatin1Char(' ')));
        for (int i = 1; i < lines.size(); ++i) {
            const QString& line = lines[i];
            // Empty lines are allowed without indentation, as they separate paragraphs.
            if (line.isEmpty())
                continue;
            // Eleven blanks fail the prefix, thirteen fail the character test, and a line of just
            // twelve fails the size test, which also keeps line[12] in range.
            EXPECT_TRUE(line.startsWith(QString(12, QLatin1Char(' '))) && line.size() > 12 &&
                        line[12] != QLatin1Char(' '))
                << "line " << i << ": [" << line.toStdString() << "]";
        }
        // Trailing blanks are looked for after stripping, in the lines as the zone would show
        // them.
        for (const QString& line :
             items::gTextZone::stripIndentation(text).split(QLatin1Char('\n')))
            EXPECT_FALSE(line.endsWith(QLatin1Char(' '))) << "[" << line.toStdString() << "]";
    };
    for (const pugi::xml_node row : files.dictionary().document_element().children("row"))
        for (const QString& language : languages())
            check(QString::fromUtf8(row.attribute("id").value()) + QLatin1Char('/') + language,
                  files.text(QString::fromUtf8(row.attribute("id").value()), language));
    for (int page = 1; page <= 80; ++page)
        for (const QString& language : languages())
            check(QStringLiteral("page ") + QString::number(page) + QLatin1Char('/') + language,
                  files.storyText(page, language));
}

} // namespace
