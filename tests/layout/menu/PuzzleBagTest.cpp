#include "MenuFixture.h"

#include "layout/items/gTextZone.h"
#include "layout/menu/PuzzleBag.h"
#include "rules/level/gLevel.h"

#include <QMouseEvent>

using namespace menu_test;

namespace {

class PuzzleBagTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        createPlayer(3, QStringLiteral("Jo"));
    }

    // Opens the bag of level lvlId the way the level screen does.
    menu::PuzzleBag* openBag(int lvlId) {
        window->currentLevel = dao().getLevel(lvlId);
        window->currentLevelAction = QStringLiteral("LEVEL_%1").arg(lvlId);
        go(QStringLiteral("PUZZLEBAG"));
        auto* bag = screenAs<menu::PuzzleBag>();
        EXPECT_NE(bag, nullptr);
        return bag;
    }

    QString hint(menu::PuzzleBag* bag) {
        for (auto* zone : bag->findChildren<items::gTextZone*>())
            return zone->text();
        return {};
    }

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

TEST_F(PuzzleBagTest, AFullWorldCountsTwentyFourOfTwentyFour) {
    sql(QStringLiteral("UPDATE PROFILES SET FND = '25,0,0,0,0,0,0,0' WHERE PRF_ID = 3"));
    service().loadProfile();
    EXPECT_TRUE(hint(openBag(1)).endsWith(QStringLiteral(" 24/24")));
}

TEST_F(PuzzleBagTest, ShowsTheWorldsPiecesScatteredOnTheTable) {
    dao().addPuzzlePiece(3, QStringLiteral("reactor1"), QStringLiteral("p_r1_c5"));
    dao().addPuzzlePiece(3, QStringLiteral("reactor1"), QStringLiteral("p_r1_c5"));
    dao().addPuzzlePiece(3, QStringLiteral("reactor1"), QStringLiteral("p_r2_c5"));
    dao().addPuzzlePiece(3, QStringLiteral("reactor2"), QStringLiteral("p_r3_c3"));
    sql(QStringLiteral("UPDATE PROFILES SET FND = '3,1,0,0,0,0,0,0' WHERE PRF_ID = 3"));
    service().loadProfile();

    const auto piece =
        service().images.getPieceIcon(QStringLiteral("elem1"), QStringLiteral("p_r1_c5"));
    ASSERT_TRUE(piece.has_value());
    for (int visit = 0; visit < 20; ++visit) {
        menu::PuzzleBag* bag = openBag(7);
        ASSERT_EQ(bag->pieces().size(), 3u) << "a piece stored twice shows twice";
        EXPECT_TRUE(samePicture(bag->pieces()[0]->icon(), piece));
        for (items::gLabel* p : bag->pieces()) {
            const QRect r = p->geometry();
            EXPECT_EQ(r.size(), QSize(100, 100));
            EXPECT_TRUE(r.x() >= 380 && r.x() <= 754 && r.y() >= 300 && r.y() <= 529)
                << r.x() << "," << r.y();
        }
        EXPECT_TRUE(hint(bag).endsWith(QStringLiteral(" 3/24")));
    }
}

TEST_F(PuzzleBagTest, PiecesLieElsewhereOnEveryVisitAndCanBeDragged) {
    for (int i = 0; i < 5; ++i)
        dao().addPuzzlePiece(3, QStringLiteral("reactor1"), QStringLiteral("p_r1_c5"));
    const auto places = [](menu::PuzzleBag* bag) {
        QList<QPoint> at;
        for (items::gLabel* p : bag->pieces())
            at << p->pos();
        return at;
    };
    const QList<QPoint> first = places(openBag(2));
    EXPECT_NE(places(openBag(2)), first);

    items::gLabel* piece = screenAs<menu::PuzzleBag>()->pieces().front();
    const QPoint start = piece->pos();
    mouse(piece, QEvent::MouseButtonPress, {10, 10});
    mouse(piece, QEvent::MouseMove, {40, 30});
    mouse(piece, QEvent::MouseButtonRelease, {40, 30});
    EXPECT_EQ(piece->pos(), start + QPoint(30, 20));
}

TEST_F(PuzzleBagTest, OpensWithoutALevel) {
    go(QStringLiteral("PUZZLEBAG"));
    menu::PuzzleBag* bag = screenAs<menu::PuzzleBag>();
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(bag->pieces().empty());
    EXPECT_NE(label(QStringLiteral("LEVELS")), nullptr) << "the way back is the map";
}
