#include "util/xml/XlmLibReader.h"
#include "util/console/Console.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class XlmLibReaderTest : public ::testing::Test {
protected:
    // Truncate drops the old content, so a second call with the same name is an edit of the file.
    // The QFile closes on return, which puts the bytes on disk before a reader opens the path.
    QString write(const QString& name, const QByteArray& content) {
        const QString path = dir.path() + QLatin1Char('/') + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        return path;
    }
    // Googletest builds a new fixture for each test, so the tests can reuse names such as b.xml
    // without meeting each other's files.
    QTemporaryDir dir;
};

// The id menu.start stands twice on purpose: XPath takes the string value of the first matching
// node, so "Start" is expected and not "Second". The row only.en has no other language, and help1
// holds a line break with indentation.
const QByteArray kDictionary = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<results_table>\n"
                               "  <row id=\"menu.start\"><EN>Start</EN><FR>Jouer</FR></row>\n"
                               "  <row id=\"menu.start\"><EN>Second</EN></row>\n"
                               "  <row id=\"help1\"><EN>One\n            two</EN></row>\n"
                               "  <row id=\"only.en\"><EN>Here</EN></row>\n"
                               "</results_table>\n";

// For "menu.start" and "EN" this gives results_table/row[@id='menu.start']/EN. Nothing is escaped,
// so an apostrophe in the id or an empty language makes an invalid expression, which the failure
// cases use.
QString textPath(const QString& id, const QString& lang) {
    return QStringLiteral("results_table/row[@id='") + id + QStringLiteral("']/") + lang;
}

} // namespace

TEST_F(XlmLibReaderTest, LooksUpTextsAsXPathStringValues) {
    const xml::XlmLibReader reader(write(QStringLiteral("d.xml"), kDictionary));
    console::Capture capture;
    EXPECT_EQ(reader.lookupText(textPath("menu.start", "EN")), QStringLiteral("Start"));
    EXPECT_EQ(reader.lookupText(textPath("menu.start", "FR")), QStringLiteral("Jouer"));
    // Line breaks and indentation are kept as they stand in the file.
    EXPECT_EQ(reader.lookupText(textPath("help1", "EN")), QStringLiteral("One\n            two"));
    // Missing language child and missing id give the empty text, silently.
    EXPECT_EQ(reader.lookupText(textPath("only.en", "NL")), QString());
    EXPECT_EQ(reader.lookupText(textPath("nothing", "EN")), QString());
    EXPECT_TRUE(capture.lines().isEmpty());
}

// The row index answers as the expression it stands for, first row of an id first, and
// is made anew when the file changes.
TEST_F(XlmLibReaderTest, RowTextsAnswerAsTheirExpressions) {
    const QByteArray table = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<results_table>\n"
                             "  <row id=\"menu.start\"><EN>Start</EN></row>\n"
                             "  <row id=\"menu.start\"><EN>Second</EN><FR>Jouer</FR></row>\n"
                             "  <row id=\"mixed\"><EN>a <b>bold</b> word</EN></row>\n"
                             "  <row id=\"help1\"><EN>One\n            two</EN></row>\n"
                             "  <row id=\"7\"><EN>Seven</EN><IMG>story7</IMG></row>\n"
                             "</results_table>\n";
    const QString path = write(QStringLiteral("d.xml"), table);
    const xml::XlmLibReader reader(path);
    console::Capture capture;
    const struct {
        const char* id;
        const char* field;
        const char* text;
    } cases[] = {
        {"menu.start", "EN", "Start"},  {"menu.start", "FR", "Jouer"},
        {"mixed", "EN", "a bold word"}, {"help1", "EN", "One\n            two"},
        {"7", "IMG", "story7"},         {"7", "NL", ""},
        {"nothing", "EN", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + "/" + c.field);
        const QString id = QString::fromLatin1(c.id);
        const QString field = QString::fromLatin1(c.field);
        EXPECT_EQ(reader.rowText(id, field), QString::fromUtf8(c.text));
        EXPECT_EQ(reader.rowText(id, field), reader.lookupText(textPath(id, field)));
    }
    EXPECT_TRUE(capture.lines().isEmpty());

    write(QStringLiteral("d.xml"), QByteArray(table).replace("Start", "Begin"));
    EXPECT_EQ(reader.rowText(QStringLiteral("menu.start"), QStringLiteral("EN")),
              QStringLiteral("Begin"));
    QFile::remove(path);
    EXPECT_EQ(reader.rowText(QStringLiteral("menu.start"), QStringLiteral("EN")), QString());
    EXPECT_EQ(reader.rowText(QStringLiteral("7"), QStringLiteral("IMG")), QString());
    EXPECT_EQ(capture.lines(),
              QStringList{QStringLiteral("node not found: ") +
                          textPath(QStringLiteral("menu.start"), QStringLiteral("EN"))});
}

TEST_F(XlmLibReaderTest, InvalidExpressionsAndBadFilesPrintNodeNotFound) {
    const QString good = write(QStringLiteral("d.xml"), kDictionary);
    const QString broken = write(QStringLiteral("b.xml"), "<results_table><row id=");
    const struct {
        QString file;
        QString expression;
    } cases[] = {
        {good, textPath("it's", "EN")},                     // apostrophe breaks the quotes
        {good, textPath("menu.start", "")},                 // empty language code
        {broken, textPath("menu.start", "EN")},             // not well-formed
        {dir.path() + "/missing.xml", textPath("a", "EN")}, // no file
    };
    for (const auto& c : cases) {
        // Capture and reader are new for each case, because a reader that has reported its broken
        // file stays quiet about it afterwards.
        console::Capture capture;
        const xml::XlmLibReader reader(c.file);
        EXPECT_EQ(reader.lookupText(c.expression), QString());
        EXPECT_EQ(capture.lines(), QStringList{QStringLiteral("node not found: ") + c.expression});
    }
}

TEST_F(XlmLibReaderTest, ABrokenFileIsReportedOnceUntilItChanges) {
    const QString path = write(QStringLiteral("b.xml"), "<settings><MODE>1</MODE>");
    const xml::XlmLibReader reader(path);
    console::Capture capture;
    EXPECT_EQ(reader.lookupText(QStringLiteral("settings/MODE")), QString());
    EXPECT_EQ(reader.lookupText(QStringLiteral("settings/SPEED")), QString());
    // The lookup of SPEED adds no line: the report belongs to the file, and it names the
    // expression that met the damage first.
    EXPECT_EQ(capture.lines(), QStringList{QStringLiteral("node not found: settings/MODE")});
    // Bad expressions on a good file are reported every time.
    write(QStringLiteral("b.xml"), "<settings><MODE>2</MODE></settings>");
    EXPECT_EQ(reader.lookupText(QStringLiteral("settings/MODE")), QStringLiteral("2"));
    (void)reader.lookupText(QStringLiteral("settings/"));
    (void)reader.lookupText(QStringLiteral("settings/"));
    // The capture has been alive since the first lookup, so these counts cover the whole test.
    EXPECT_EQ(capture.lines().count(QStringLiteral("node not found: settings/")), 2);
    // Broken again: told again, once.
    QFile::remove(path);
    (void)reader.lookupText(QStringLiteral("settings/MODE"));
    (void)reader.lookupText(QStringLiteral("settings/MODE"));
    // One line comes from the first lookup and one from after the removal. The good read in
    // between is what lets the reader report again.
    EXPECT_EQ(capture.lines().count(QStringLiteral("node not found: settings/MODE")), 2);
}

TEST_F(XlmLibReaderTest, AnEditedFileTakesEffectAtTheNextLookup) {
    const QString path = write(QStringLiteral("p.xml"), "<settings><MODE>1</MODE></settings>");
    const xml::XlmLibReader reader(path);
    EXPECT_EQ(reader.lookupText(QStringLiteral("settings/MODE")), QStringLiteral("1"));
    write(QStringLiteral("p.xml"), "<settings><MODE>23</MODE><SPEED/></settings>");
    EXPECT_EQ(reader.lookupText(QStringLiteral("settings/MODE")), QStringLiteral("23"));
    // SPEED is there but empty, which gives the same text as a missing element.
    EXPECT_EQ(reader.lookupText(QStringLiteral("settings/SPEED")), QString());
    // An edit of the same size right after a read is seen too.
    write(QStringLiteral("p.xml"), "<settings><MODE>45</MODE><SPEED/></settings>");
    // 23 and 45 have the same length, so the file's size alone could not reveal this edit.
    EXPECT_EQ(reader.lookupText(QStringLiteral("settings/MODE")), QStringLiteral("45"));
    QFile::remove(path);
    console::Capture capture;
    EXPECT_EQ(reader.lookupText(QStringLiteral("settings/MODE")), QString());
    EXPECT_TRUE(capture.contains(QStringLiteral("node not found: settings/MODE")));
}

// A folder where the file should be is damaged input like any other: told once, no text.
TEST_F(XlmLibReaderTest, AFolderInPlaceOfTheFileIsABadFile) {
    const QString path = dir.path() + QStringLiteral("/props.xml");
    // This makes a folder named props.xml, so the path exists but holds no content to parse.
    ASSERT_TRUE(QDir().mkpath(path));
    const xml::XlmLibReader reader(path);
    console::Capture console;
    EXPECT_EQ(reader.lookupText(QStringLiteral("settings/LANGUAGE")), QString());
    EXPECT_EQ(reader.lookupText(QStringLiteral("settings/MODE")), QString());
    EXPECT_EQ(console.lines(), QStringList{QStringLiteral("node not found: settings/LANGUAGE")});
}
