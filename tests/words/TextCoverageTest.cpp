/*
 * Checks that the text ids gathered for the program have a text that is not blank in every
 * language. The ids come from a written list and from a scan of the source folder, and the scan is
 * first tried on a made-up source file.
 */
#include "TextFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(TextCoverageTest, SourceScanTakesWholeIdsAndNotPrefixes) {
    QTemporaryDir dir;
    QFile source(dir.filePath(QStringLiteral("Screen.cpp")));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    // "menu." and "achievement" are followed by a plus sign, so they are prefixes and must not be
    // found; "info2" and "icons/bg.png" belong to no text family.
    source.write(R"(
        app.getText(QStringLiteral("menu.start"));
        app.getText("title");
        app.getText( QLatin1String( "help1" ) );
        app.getText(QStringLiteral("menu.") + medal);
        app.getText(QStringLiteral("achievement") + QString::number(k));
        const Entry entries[] = {{"LEVELS", "menu.levels"}, {"HELP", "menu.help"}};
        icon("info2"); icon("icons/bg.png");
    )");
    // Closing writes the buffered text to disk, where the scan opens the file by its path.
    source.close();
    EXPECT_EQ(words::sourceTextIds(dir.path()),
              QStringList({"help1", "menu.help", "menu.levels", "menu.start", "title"}));

    // And the game's own sources: the service asks for the window title by name.
    EXPECT_TRUE(
        words::sourceTextIds(QStringLiteral(CM_SOURCE_DIR)).contains(QStringLiteral("title")));
}

TEST(TextCoverageTest, EveryIdTheProgramAsksForHasTextInEveryLanguage) {
    words::TextFiles files;
    QString error;
    ASSERT_TRUE(files.load(&error)) << error.toStdString();

    QStringList ids = words::programTextIds();
    ids << words::sourceTextIds(QStringLiteral(CM_SOURCE_DIR));
    ids.removeDuplicates();

    // Gaps are collected as id/language, so one failure names them all.
    QStringList missing;
    for (const QString& language : words::languages())
        for (const QString& id : ids)
            if (files.text(id, language).trimmed().isEmpty())
                missing << id + QLatin1Char('/') + language;
    EXPECT_TRUE(missing.isEmpty())
        << "no text for: " << missing.join(QStringLiteral(", ")).toStdString();
}

} // namespace
