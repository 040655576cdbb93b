/*
 * Takes a free game's result panel through a save the store refuses and a later one it accepts,
 * against a working database. Each case stores a first win, makes the store refuse, builds the
 * panel for a better win, then presses retry once while the refusal lasts and once after it is
 * lifted. At each stage the panel's own state, its texts and the record read back from the store
 * must agree.
 */
#include "layout/games/level/gFreeEnd.h"
#include "layout/games/level/FlowFixture.h"
#include "layout/games/level/gUnsaved.h"
#include "layout/items/gTextZone.h"
#include "util/console/Console.h"
#include "util/db/Connection.h"

#include <QTest>

namespace {

using flow_testing::FlowFixture;
using freeplay::Best;
using freeplay::Difficulty;
using freeplay::Game;
using freeplay::Puzzle;

class gFreeEndTest : public FlowFixture {
protected:
    bool showsText(const QString& text) const {
        // isVisibleTo() asks whether the label would show if the panel did, so the search works
        // without putting the panel on screen.
        for (auto* l : end->findChildren<items::gLabel*>())
            if (l->text() == text && l->isVisibleTo(end.get()))
                return true;
        return false;
    }

    // Held by the fixture so that showsText() can search it; each case replaces the panel of the
    // case before.
    std::unique_ptr<level::gFreeEnd> end;
};

} // namespace

// A free win the store refuses claims no record: the card says so and why, as at a
// level's end, and its button stores the same game once the cause is gone.
TEST_F(gFreeEndTest, ARefusedWinClaimsNoRecordAndCanBeStoredLater) {
    // The case lambdas capture this by reference: the second connection has to stay open from
    // refuse() until allow() drops it.
    std::unique_ptr<db::Connection> holder;
    const struct {
        const char* name;
        Puzzle puzzle;
        const char* reasonId;
        std::function<void()> refuse;
        std::function<void()> allow;
    } cases[] = {
        {"another copy holds the store",
         {Game::Binary, 10, Difficulty::Hard, 7},
         "save.busy",
         [&] {
             holder = db::Connection::open(app->dao->database().file(),
                                           db::Connection::Mode::OpenExisting);
             // BEGIN IMMEDIATE takes the write lock without writing anything, so reads still work
             // while the other connection's writes are refused. Closing the connection rolls the
             // transaction back.
             holder->execute(QStringLiteral("BEGIN IMMEDIATE"));
         },
         [&] { holder.reset(); }},
        {"the store refuses the row",
         {Game::Sliding, 4, Difficulty::Normal, 9, 1},
         "save.other",
         [&] {
             // A trigger that aborts the insert is a failure other than a lock, which leads to the
             // other reason text.
             app->dao->database().execute(
                 QStringLiteral("CREATE TRIGGER APP.REFUSE BEFORE INSERT ON FREE_BESTS BEGIN "
                                "SELECT RAISE(ABORT, 'refused'); END"));
         },
         [&] { app->dao->database().execute(QStringLiteral("DROP TRIGGER APP.REFUSE")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A slower, lower win stands in the records already.
        app->dao->saveFreeResult(slot, c.puzzle, true, 100, 300);
        // Both snapshots follow the first win: the record must outlive the refusals unchanged, the
        // profile the whole case.
        const Best before = app->dao->getFreeBest(slot, c.puzzle);
        const services::ProfileMap profileBefore = stored();
        c.refuse();
        console::Capture console;
        // The panel tries to store while it is being built, so the refusal and the console capture
        // must be in place first.
        end = std::make_unique<level::gFreeEnd>(*app, c.puzzle, true, 42, 500);

        EXPECT_TRUE(console.contains(QStringLiteral("free play result not stored")));
        EXPECT_FALSE(end->stored());
        level::gUnsaved* card = end->unsavedCard();
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->isVisibleTo(end.get()));
        EXPECT_EQ(card->reason()->text(), app->getText(QLatin1String(c.reasonId)));
        EXPECT_FALSE(showsText(app->getText(QStringLiteral("free.newbest"))));
        EXPECT_FALSE(end->anotherButton());

        // Still refused: the card stays and the record is as it was.
        QTest::mouseClick(card->retryButton(), Qt::LeftButton);
        EXPECT_EQ(end->unsavedCard(), card);
        EXPECT_FALSE(end->stored());

        c.allow();
        EXPECT_EQ(app->dao->getFreeBest(slot, c.puzzle), before);
        QTest::mouseClick(card->retryButton(), Qt::LeftButton);
        // No event loop runs here, so a deletion put off with deleteLater() has to be delivered by
        // hand before the card can be gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(end->unsavedCard());
        EXPECT_TRUE(end->stored());
        const Best after = app->dao->getFreeBest(slot, c.puzzle);
        // Two games, not four: the refused tries leave no trace. The best time falls from 100 to
        // 42 and the best score rises from 300 to 500.
        EXPECT_EQ(after.played, 2);
        EXPECT_EQ(after.won, 2);
        EXPECT_EQ(after.seconds, 42);
        EXPECT_EQ(after.score, 500);
        EXPECT_EQ(end->best(), after);
        EXPECT_TRUE(showsText(app->getText(QStringLiteral("free.newbest"))));
        ASSERT_TRUE(end->anotherButton());
        EXPECT_TRUE(end->anotherButton()->isVisibleTo(end.get()));
        EXPECT_EQ(stored(), profileBefore) << "a free game touched the campaign";
    }
}
