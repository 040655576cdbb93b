/*
 * Checks the puzzle bag: which pieces it shows for a level, where they lie, what its count says
 * and how a piece is dragged. The tests store pieces and counts for player 3, reload the service's
 * profile where they changed that row directly, and only then open the bag through the navigator's
 * current level. The count in the hint and the pieces on the table come from separate data, so the
 * tests set them separately.
 */
#include "MenuFixture.h"

#include "app/Navigator.h"
#include "layout/items/gTextZone.h"
#include "layout/menu/PuzzleBag.h"
#include "rules/level/gLevel.h"

#include <QMouseEvent>

#include <cstdlib>

using namespace menu_test;

namespace {

class PuzzleBagTest : public MenuFixture {
protected:
    // The base has to run first, since it creates the window that brings the service. Slot 3 is
    // the PRF_ID used in the statements below.
    void SetUp() override {
        MenuFixture::SetUp();
        createPlayer(3, QStringLiteral("Jo"));
    }

    // Opens the bag of level lvlId the way the level screen does.
    menu::PuzzleBag* openBag(int lvlId) {
        // Both values must be set before the bag opens: the level decides which world's pieces are
        // shown, the action becomes the way back.
        window->navigator().currentLevel = dao().getLevel(lvlId);
        window->navigator().currentLevelAction = QStringLiteral("LEVEL_%1").arg(lvlId);
        go(QStringLiteral("PUZZLEBAG"));
        auto* bag = screenAs<menu::PuzzleBag>();
        EXPECT_NE(bag, nullptr);
        return bag;
    }

    // Gives the text of the first text zone found, or an empty string if there is none, which then
    // fails the endsWith() checks.
    QString hint(menu::PuzzleBag* bag) {
        for (auto* zone : bag->findChildren<items::gTextZone*>())
            return zone->text();
        return {};
    }

    // Mean difference per colour channel of two pictures brought to one small size.
    static double difference(const QPixmap& a, const QPixmap& b) {
        // Shrinking evens out fine detail and lets pictures of different sizes be compared pixel
        // by pixel.
        const QSize small(10, 10);
        const QImage x = a.toImage()
                             .scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32);
        const QImage y = b.toImage()
                             .scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32);
        double sum = 0;
        for (int i = 0; i < small.height(); ++i)
            for (int j = 0; j < small.width(); ++j) {
                const QRgb p = x.pixel(j, i), q = y.pixel(j, i);
                sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                       std::abs(qBlue(p) - qBlue(q));
            }
        // Three channels of 100 pixels make 300 values, so a sum of 1800 gives 6, the threshold
        // used below. The result runs from 0 for equal pictures to 255.
        return sum / (3.0 * small.width() * small.height());
    }

    // The point is relative to the widget where it lies at the moment of the call. A release
    // reports no button as still held, as Qt does.
    static void mouse(QWidget* w, QEvent::Type type, QPoint at) {
        QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
};

} // namespace

TEST_F(PuzzleBagTest, AnEmptyBagCountsZero) {
    menu::PuzzleBag* bag = openBag(1);
    EXPECT_TRUE(bag->pieces().empty());
    EXPECT_TRUE(hint(bag).endsWith(QStringLiteral(" 0/24")));
    EXPECT_EQ(label(QStringLiteral("LEVEL_1"))->text(), service().getText("menu.back3"));
}

// No pieces are stored here, so the count comes from FND alone; its first number, 25, is shown as
// no more than 24.
TEST_F(PuzzleBagTest, AFullWorldCountsTwentyFourOfTwentyFour) {
    sql(QStringLiteral("UPDATE PROFILES SET FND = '25,0,0,0,0,0,0,0' WHERE PRF_ID = 3"));
    service().loadProfile();
    EXPECT_TRUE(hint(openBag(1)).endsWith(QStringLiteral(" 24/24")));
}

TEST_F(PuzzleBagTest, LaysEachOfTheWorldsPiecesInItsPlaceInThePicturesFrame) {
    dao().addPuzzlePiece(3, QStringLiteral("reactor1"), QStringLiteral("p_r1_c5"));
    dao().addPuzzlePiece(3, QStringLiteral("reactor1"), QStringLiteral("p_r1_c5"));
    dao().addPuzzlePiece(3, QStringLiteral("reactor1"), QStringLiteral("p_r4_c2"));
    // This piece belongs to another reactor and must stay out of the bag of level 7.
    dao().addPuzzlePiece(3, QStringLiteral("reactor2"), QStringLiteral("p_r3_c3"));
    sql(QStringLiteral("UPDATE PROFILES SET FND = '3,1,0,0,0,0,0,0' WHERE PRF_ID = 3"));
    service().loadProfile();

    menu::PuzzleBag* bag = openBag(7);
    ASSERT_EQ(bag->pieces().size(), 3u) << "a piece stored twice shows twice";
    const auto piece =
        service().images.getPieceIcon(QStringLiteral("elem1"), QStringLiteral("p_r1_c5"));
    ASSERT_TRUE(piece.has_value());
    // drawn smaller than its picture, but the same picture
    const QPixmap shown = *bag->pieces()[0]->icon();
    EXPECT_EQ(shown.deviceIndependentSize().toSize(), QSize(88, 88));
    EXPECT_LT(difference(shown, *piece), 6);
    EXPECT_GT(difference(*bag->pieces()[2]->icon(), *piece), 6) << "another piece differs";

    // row 1 is the top, column 5 the right; the frame's gilt border is 11 wide
    const int left = 380 + 11, top = 296 + 11;
    // Column 5 starts at 391 + 352 = 743, so the piece lies at (743, 307) and its copy at (749,
    // 313).
    EXPECT_EQ(bag->pieces()[0]->geometry(), QRect(left + 4 * 88, top, 88, 88));
    EXPECT_EQ(bag->pieces()[1]->geometry(), QRect(left + 4 * 88 + 6, top + 6, 88, 88))
        << "the second copy lies a little off the first, so both are seen";
    // Row 4, column 2 gives 391 + 88 = 479 and 307 + 264 = 571.
    EXPECT_EQ(bag->pieces()[2]->geometry(), QRect(left + 88, top + 3 * 88, 88, 88));
    // the frame holds the whole picture below the advice note, above the screen's edge
    const QRect frame = menu::PuzzleBag::placeOf(QStringLiteral("p_r1_c1"))
                            .united(menu::PuzzleBag::placeOf(QStringLiteral("p_r5_c5")));
    EXPECT_EQ(frame, QRect(left, top, 5 * 88, 5 * 88));
    EXPECT_GT(frame.top(), 288);
    EXPECT_LT(frame.bottom(), 768);
    EXPECT_TRUE(hint(bag).endsWith(QStringLiteral(" 3/24")));
}

// Rows and columns run from 1 to 5 with one digit each, and the whole name has to match; anything
// else gives a null rectangle.
TEST_F(PuzzleBagTest, OnlyPieceCodesHaveAPlace) {
    for (const char* name : {"", "p_r0_c1", "p_r1_c6", "p_r1_c1x", "p_r10_c1", "r1_c1"})
        EXPECT_TRUE(menu::PuzzleBag::placeOf(QLatin1String(name)).isNull()) << name;
}

TEST_F(PuzzleBagTest, APieceCanBeDraggedAndLiesBackInPlaceOnTheNextVisit) {
    dao().addPuzzlePiece(3, QStringLiteral("reactor1"), QStringLiteral("p_r2_c3"));
    items::gLabel* piece = openBag(2)->pieces().front();
    const QPoint home = piece->pos();
    // Row 2, column 3 lies at (391 + 176, 307 + 88) = (567, 395).
    EXPECT_EQ(home, menu::PuzzleBag::placeOf(QStringLiteral("p_r2_c3")).topLeft());
    mouse(piece, QEvent::MouseButtonPress, {10, 10});
    mouse(piece, QEvent::MouseMove, {40, 30});
    mouse(piece, QEvent::MouseButtonRelease, {40, 30});
    // The pointer went from (10, 10) to (40, 30), so the piece moves by (30, 20). The release uses
    // the same local point on the piece after it has moved, and must not shift it again.
    EXPECT_EQ(piece->pos(), home + QPoint(30, 20));
    // Opening the bag again builds new labels, so the old piece pointer is not used any more; home
    // is a copied point and stays valid.
    EXPECT_EQ(openBag(2)->pieces().front()->pos(), home);
}

// The navigator gets no level here, so the bag has neither pieces nor a level to return to.
TEST_F(PuzzleBagTest, OpensWithoutALevel) {
    go(QStringLiteral("PUZZLEBAG"));
    menu::PuzzleBag* bag = screenAs<menu::PuzzleBag>();
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(bag->pieces().empty());
    EXPECT_NE(label(QStringLiteral("LEVELS")), nullptr) << "the way back is the map";
}
