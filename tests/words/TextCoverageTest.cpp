#include "TextFiles.h"

#include <gtest/gtest.h>

namespace {

TEST(TextCoverageTest, SourceScanSeesTheIdsTheCodeNames) {
    // The service asks for the window title by a literal id; if the scan cannot
    // see that one, it sees nothing and the coverage check below would be hollow.
    EXPECT_TRUE(words::sourceTextIds(QStringLiteral(CM_SOURCE_DIR)).contains(QStringLiteral("title")));
}

TEST(TextCoverageTest, EveryIdTheProgramAsksForHasTextInEveryLanguage) {
    words::TextFiles files;
    QString error;
    ASSERT_TRUE(files.load(&error)) << error.toStdString();

    QStringList ids = words::programTextIds();
    ids << words::sourceTextIds(QStringLiteral(CM_SOURCE_DIR));
    ids.removeDuplicates();

    QStringList missing;
    for (const QString& language : words::languages())
        for (const QString& id : ids)
            if (files.text(id, language).trimmed().isEmpty())
                missing << id + QLatin1Char('/') + language;
    EXPECT_TRUE(missing.isEmpty()) << "no text for: " << missing.join(QStringLiteral(", ")).toStdString();
}

} // namespace
