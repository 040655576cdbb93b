// The name field: it never grows past its maximum, and whichever way text comes in
// (keys, the menu, the middle button, a drop) an over-long text is cut, never refused.
#include "layout/items/gTextFld.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <functional>

namespace {

using items::gTextFld;
using items::gTextFldDoc;

// Twenty characters, twice the maximum of ten, so it has to be cut even when it replaces the whole
// text. Beside "Ann" there is room for seven of them, which gives the "Barthol" in the expected
// texts.
const QString kLong = QStringLiteral("Bartholomew-the-Bold");
// menuAction looks entries up by these exact words, so they must stay different from one another.
const gTextFld::MenuTexts kWords = {QStringLiteral("Couper"), QStringLiteral("Copier"),
                                    QStringLiteral("Coller"), QStringLiteral("Tout sélectionner")};

// A field of ten as the profile editor has, shown and holding `text`.
struct Field {
    // The menu words have to be set here: without them createMenu returns null and the menu's way
    // of pasting could not be tried.
    explicit Field(const QString& text) : field(10, text, QFont(), Qt::red) {
        field.setMenuTexts(kWords, QFont());
        field.resize(180, 30);
        field.show();
        field.setFocus();
    }
    gTextFld field;
};

// Compares the whole text and returns null when no entry carries it.
QAction* menuAction(QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Sends enter, move and drop in the order of a real drag. The events keep a pointer to the local
// data, which is enough because sendEvent returns after the field has handled them. The x decides
// where the text lands: 0 is before what is there, a point near the right edge is after it.
void drop(gTextFld& field, const QString& text, int x) {
    QMimeData data;
    data.setText(text);
    const QPoint at(x, field.height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &move);
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &dropped);
}

} // namespace

// The surplus goes from just before the cursor, where the incoming text ends, or from the end when
// nothing stands before the cursor. "Ann" + kLong is 23 characters with the cursor at 23: 13 go
// and the cursor comes to 10. In "A" + kLong + "nn" the cursor moves from 21 to 8 and the "nn"
// behind it survives.
TEST(gTextFldDoc, CutKeepsWhatWasThereAndTheFirstCharactersOfWhatCameIn) {
    // The limit counts characters but the cursor counts units. Nine letters and two of these are
    // 11 characters in 13 units, so dropping one character moves the cursor from 13 to 11.
    const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    const struct {
        const char* why;
        QString text;
        int cursor;
        QString kept;
        int keptCursor;
    } cases[] = {
        {"fits", "Ann", 3, "Ann", 3},
        {"exactly full", "abcdefghij", 10, "abcdefghij", 10},
        {"typed past the end", "abcdefghijk", 11, "abcdefghij", 10},
        {"pasted at the end", "Ann" + kLong, 23, "AnnBarthol", 10},
        {"pasted at the start", kLong + "Ann", 20, "BartholAnn", 7},
        {"pasted in the middle", "A" + kLong + "nn", 21,
         "ABarthol"
         "nn",
         8},
        {"cursor elsewhere: the end goes", "abcdefghijkl", 0, "abcdefghij", 0},
        {"emoji count once and go whole", "abcdefghi" + grin + grin, 13, "abcdefghi" + grin, 11},
    };
    const gTextFldDoc document(10);
    for (const auto& c : cases) {
        // cut changes both arguments in place, so it works on copies of the row.
        QString text = c.text;
        int cursor = c.cursor;
        document.cut(text, cursor);
        EXPECT_EQ(text, c.kept) << c.why;
        EXPECT_EQ(cursor, c.keptCursor) << c.why;
    }
    // Two characters, although the string is three units long.
    EXPECT_EQ(gTextFldDoc::characters(grin + "a"), 2);
}

TEST(gTextFld, TypingStopsAtTheMaximumAndALongStartIsCut) {
    Field f{QString()};
    QTest::keyClicks(&f.field, QStringLiteral("abcdefghij"));
    EXPECT_EQ(f.field.text(), QStringLiteral("abcdefghij"));
    // The field is exactly full after ten keys, so the eleventh must leave the text as it is.
    QTest::keyClick(&f.field, Qt::Key_K);
    EXPECT_EQ(f.field.text(), QStringLiteral("abcdefghij"));

    // The constructor cuts too: a maximum of 3 turns six letters into three.
    gTextFld longStart(3, QStringLiteral("abcdef"), QFont(), Qt::red);
    EXPECT_EQ(longStart.text(), QStringLiteral("abc"));
}

TEST(gTextFld, EveryWayOfPastingKeepsTheFirstCharactersUpToTheLimit) {
    const struct {
        const char* way;
        std::function<void(gTextFld&)> paste;
        bool allSelected;
        QString expected;
    } cases[] = {
        {"Ctrl+V", [](gTextFld& f) { QTest::keySequence(&f, QKeySequence::Paste); }, false,
         "AnnBarthol"},
        {"Shift+Insert",
         [](gTextFld& f) { QTest::keyClick(&f, Qt::Key_Insert, Qt::ShiftModifier); }, false,
         "AnnBarthol"},
        {"Ctrl+V over the selection",
         [](gTextFld& f) { QTest::keySequence(&f, QKeySequence::Paste); }, true, "Bartholome"},
        {"the menu's Paste",
         [](gTextFld& f) {
             // The caller owns the menu that createMenu returns.
             std::unique_ptr<QMenu> menu(f.createMenu());
             // A failed ASSERT leaves just this lambda, not the test, so the comparison at the end
             // of the loop still runs for this row.
             ASSERT_NE(menu, nullptr);
             QAction* paste = menuAction(*menu, kWords.paste);
             ASSERT_NE(paste, nullptr);
             ASSERT_TRUE(paste->isEnabled());
             paste->trigger();
         },
         false, "AnnBarthol"},
        {"dropped at the end", [](gTextFld& f) { drop(f, kLong, f.width() - 2); }, false,
         "AnnBarthol"},
        {"dropped at the start", [](gTextFld& f) { drop(f, kLong, 0); }, false, "BartholAnn"},
    };
    for (const auto& c : cases) {
        Field f(QStringLiteral("Ann"));
        // With "Ann" selected the paste replaces it and ten characters fit, "Bartholome".
        // Otherwise the cursor goes behind "Ann" and seven fit.
        if (c.allSelected)
            f.field.selectAll();
        else
            f.field.end(false);
        // Set before the paste runs, since the menu's Paste is enabled only if there is something
        // to paste.
        QGuiApplication::clipboard()->setText(kLong);
        c.paste(f.field);
        EXPECT_EQ(f.field.text().toStdString(), c.expected.toStdString()) << c.way;
    }
}

// Only an X server has the selection the middle button pastes: the suite runs this
// under Xvfb as well (CM_EXPECT_SELECTION set), where it must not be skipped.
TEST(gTextFldSelection, TheMiddleButtonKeepsTheFirstCharactersUpToTheLimit) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection()) {
        // With the variable set, a missing selection is a failure instead of a skip, so the run
        // meant to cover this cannot pass without testing it.
        ASSERT_FALSE(qEnvironmentVariableIsSet("CM_EXPECT_SELECTION"))
            << "this platform has no selection";
        GTEST_SKIP() << "no selection on this platform";
    }
    Field f(QStringLiteral("Ann"));
    f.field.end(false);
    clipboard->setText(kLong, QClipboard::Selection);
    // The selection may take a moment to arrive from the X server, so this waits for it before the
    // click that pastes it.
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), kLong);
    // The click lands right of the short text, so the paste goes behind "Ann".
    QTest::mouseClick(&f.field, Qt::MiddleButton, {}, QPoint(f.field.width() - 2, 15));
    EXPECT_EQ(f.field.text(), QStringLiteral("AnnBarthol"));
}

TEST(gTextFld, TheMenuSpeaksTheWordsItIsGivenOrIsNotOffered) {
    // No setMenuTexts call here, which is the case where no menu is offered.
    gTextFld bare(10, QStringLiteral("Ann"), QFont(), Qt::red);
    EXPECT_EQ(bare.createMenu(), nullptr);
    EXPECT_EQ(bare.contextMenuPolicy(), Qt::NoContextMenu);

    QFont font(QStringLiteral("Serif"), 16);
    gTextFld field(10, QStringLiteral("Ann"), QFont(), Qt::red);
    field.setMenuTexts(kWords, font);
    // The clipboard is shared by the whole process and may still hold text from another test,
    // which would enable Paste.
    QGuiApplication::clipboard()->clear();
    std::unique_ptr<QMenu> menu(field.createMenu());
    ASSERT_NE(menu, nullptr);
    QStringList words;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            words << action->text();
    EXPECT_EQ(words, (QStringList{kWords.cut, kWords.copy, kWords.paste, kWords.selectAll}));
    EXPECT_EQ(menu->font(), font);
    EXPECT_FALSE(menu->styleSheet().isEmpty());
    // What cannot be done is shown but not offered: nothing chosen, nothing to paste.
    EXPECT_FALSE(menuAction(*menu, kWords.cut)->isEnabled());
    EXPECT_FALSE(menuAction(*menu, kWords.paste)->isEnabled());

    field.selectAll();
    // The first menu was built with nothing selected, so a new one is built now that Cut can be
    // done.
    menu.reset(field.createMenu());
    menuAction(*menu, kWords.cut)->trigger();
    EXPECT_EQ(field.text(), QString());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Ann"));
}

// Transparent over the page, the field shows where the name goes by a faint frame alone.
TEST(gTextFld, AFaintFrameShowsWhereTheNameGoes) {
    gTextFld field(10, QString(), QFont(), QColor(85, 0, 0));
    field.resize(180, 30);
    const QImage drawn = field.grab().toImage();
    const int middle = drawn.height() / 2;
    // One pixel in from each side; the 28 is the height of 30 less two.
    for (const QPoint edge : {QPoint(1, middle), QPoint(drawn.width() - 2, middle),
                              QPoint(drawn.width() / 2, 1), QPoint(drawn.width() / 2, 28)}) {
        const QColor c = drawn.pixelColor(edge);
        EXPECT_GT(c.alpha(), 0) << edge.x() << "," << edge.y();
        EXPECT_LT(c.alpha(), 160) << "faint, not a box: " << edge.x() << "," << edge.y();
    }
    EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, middle).alpha(), 0) << "the page shows through";
}

// The caret is drawn in the field's ink while it has the keys (the toolkit's own one,
// the inverse of the page, would show blue on parchment), and not at all without them.
TEST(gTextFld, TheCaretShowsInInkWhileTheFieldHasTheKeys) {
    const QColor ink(85, 0, 0);
    gTextFld field(10, QString(), QFont(), ink);
    field.resize(180, 30);
    field.show();
    field.activateWindow();
    // A widget gets the keyboard focus only in an active window, so hasFocus below depends on this
    // wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&field));
    // Counts pixels of exactly the ink colour near the left edge, leaving out the border rows and
    // columns where the frame is. The field is empty, so no letter can add to the count.
    const auto inkInColumns = [&field, &ink] {
        const QImage drawn = field.grab().toImage();
        int found = 0;
        for (int x = 3; x < 14; ++x)
            for (int y = 6; y < drawn.height() - 6; ++y)
                found += drawn.pixelColor(x, y) == ink;
        return found;
    };
    field.setFocus();
    ASSERT_TRUE(field.hasFocus());
    // A caret two pixels wide and as high as the font, with two pixels to spare: a font height of
    // 15 asks for at least 28.
    EXPECT_GE(inkInColumns(), 2 * QFontMetrics(field.font()).height() - 2);
    field.clearFocus();
    EXPECT_EQ(inkInColumns(), 0);
}
