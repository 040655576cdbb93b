/*
 * Checks how manifest text becomes a list of picture entries and how an entry names its files. The
 * tests follow a line through its stages: the pattern is expanded into paths, size and marks are
 * attached to each, and names are derived for a scale, both as asked for and as stored. Most run
 * through tables of cases whose text is streamed into the failure message, so a failing row can be
 * told from the others.
 */
#include "Manifest.h"

#include <gtest/gtest.h>

#include <stdexcept>

using imagegen::Manifest;

// The lists are compared in order: the last group changes fastest, so p_r1_c2 comes before
// p_r2_c1. An empty choice, as in {,_}, stands for adding nothing, and a choice may be a negative
// number.
TEST(ManifestTest, ExpandsChoicesAndRangesInEveryCombination) {
    struct Case {
        const char* pattern;
        QStringList expected;
    };
    const Case cases[] = {
        {"icons/btn.png", {"icons/btn.png"}},
        {"icons/btn{,_}.png", {"icons/btn.png", "icons/btn_.png"}},
        {"a{1..3}", {"a1", "a2", "a3"}},
        {"match/{-1,0}.png", {"match/-1.png", "match/0.png"}},
        {"p_r{1..2}_c{1..2}", {"p_r1_c1", "p_r1_c2", "p_r2_c1", "p_r2_c2"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Manifest::expand(QString::fromLatin1(c.pattern)), c.expected) << c.pattern;
}

TEST(ManifestTest, ReadsSizesSkipsCommentsAndMarksFilesBesideTheProgramAndPlainOnes) {
    // The adjacent literals join into one text, so the title's line reads 800 200. The comment and
    // the blank line give no entry, and the btn line gives two, which makes four in all.
    const Manifest m = Manifest::fromText(QStringLiteral(
        "# a comment\n\nicons/btn{,_}.png 190 45  # trailing\nbeside:res/img/title.png 800 "
        "200\nbeside:icon.png 256 256 plain\n"));
    // ASSERT stops the test here on a wrong count, since the lines below index up to entry 3.
    ASSERT_EQ(m.entries().size(), 4);
    EXPECT_EQ(m.entries()[1].path, QStringLiteral("icons/btn_.png"));
    EXPECT_EQ(m.entries()[1].size, QSize(190, 45));
    EXPECT_FALSE(m.entries()[1].beside);
    EXPECT_EQ(m.entries()[2].path, QStringLiteral("res/img/title.png"));
    EXPECT_TRUE(m.entries()[2].beside);
    EXPECT_FALSE(m.entries()[2].plainOnly);
    EXPECT_EQ(m.entries()[3].size, QSize(256, 256));
    EXPECT_TRUE(m.entries()[3].plainOnly);
}

// The scale goes before the extension of the file name, and scale 1 leaves the path as it is.
TEST(ManifestTest, NamesTheSharperFormsWithTheirScale) {
    struct Case {
        const char* path;
        int scale;
        const char* expected;
    };
    const Case cases[] = {
        {"icons/btn.png", 1, "icons/btn.png"},
        {"icons/btn.png", 2, "icons/btn@2x.png"},
        {"icons/btn_.png", 2, "icons/btn_@2x.png"},
        {"elem/elem1/elem1___.png", 2, "elem/elem1/elem1___@2x.png"},
        {"elem/elem2/p_r3_c4.jpg", 2, "elem/elem2/p_r3_c4@2x.jpg"},
        {"match/-1.png", 3, "match/-1@3x.png"},
        {"res/img.d/splash", 2, "res/img.d/splash@2x"}, // a dot in a folder is no extension
    };
    for (const Case& c : cases) {
        const imagegen::ManifestEntry e{QString::fromLatin1(c.path), QSize(1, 1)};
        EXPECT_EQ(e.pathAt(c.scale), QString::fromLatin1(c.expected))
            << c.path << " at " << c.scale;
    }
}

TEST(ManifestTest, KeepsTheFormatAPictureIsStoredInBesideItsName) {
    const Manifest m = Manifest::fromText(QStringLiteral(
        "icons/bg.png 1024 768 lossy\nicons/book.png 1024 768 jpg\nicons/tiny.png 4 4 plain jpg\n"
        "icons/btn.png 190 45\nelem/p.jpg 100 100\nbeside:res/img/title.png 800 200\n"));
    struct Case {
        int entry;
        int scale;
        const char* stored;
        bool lossy;
    };
    // Without a format mark, a png name is stored as lossless WebP (entry 3) and a jpg name stays
    // JPEG and counts as lossy (entry 4). A picture beside the program keeps its png (entry 5).
    const Case cases[] = {
        {0, 1, "icons/bg.webp", true},         {0, 2, "icons/bg@2x.webp", true},
        {1, 2, "icons/book@2x.jpg", true},     {2, 1, "icons/tiny.jpg", true},
        {3, 2, "icons/btn@2x.webp", false},    {4, 2, "elem/p@2x.jpg", true},
        {5, 2, "res/img/title@2x.png", false},
    };
    ASSERT_EQ(m.entries().size(), 6);
    // A format mark after plain must not displace it: entry 2 carries both.
    EXPECT_TRUE(m.entries()[2].plainOnly);
    for (const Case& c : cases) {
        const imagegen::ManifestEntry& e = m.entries()[c.entry];
        EXPECT_EQ(e.storedPathAt(c.scale), QString::fromLatin1(c.stored)) << c.stored;
        EXPECT_EQ(e.lossy, c.lossy) << c.stored;
        EXPECT_EQ(e.pathAt(c.scale), imagegen::pathAtScale(e.path, c.scale))
            << "the game still asks for " << e.path.toStdString();
    }
}

TEST(ManifestTest, RefusesMalformedLines) {
    const char* bad[] = {
        "icons/btn.png 190",                    // no height
        "icons/btn.png 190 x",                  // not a number
        "icons/btn.png 190 45 big",             // unknown mark
        "icons/btn.png 190 45 plain x",         // an unknown mark after a known one
        "icons/btn.png 190 45 jpg lossy",       // two formats
        "icons/btn.png 190 45 plain plain",     // a mark twice
        "beside:res/img/title.png 800 200 jpg", // a file beside keeps its format
        "icons/btn.png 0 45",                   // empty picture
        "icons/a{1..3.png 10 10",               // unclosed group
        "icons/a{3..1}.png 10 10",              // descending range
        "icons/a.png 1 1\nicons/{a,b}.png 2 2", // listed twice
    };
    for (const char* text : bad)
        EXPECT_THROW(Manifest::fromText(QString::fromLatin1(text)), std::runtime_error) << text;
}
