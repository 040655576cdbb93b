// A screen reader names every cell of a board by its place and what it shows, in the
// player's language, and hears the name change with the cell; the frame's picture
// buttons have names too.

#include "layout/games/GameTestSupport.h"
#include "layout/games/boss/board/Node.h"
#include "layout/games/boss/gBoss.h"
#include "layout/games/match/bButton.h"
#include "layout/games/match/gMatch.h"
#include "layout/items/LabelAccessible.h"
#include "rules/level/gBoss.h"

#include <gtest/gtest.h>

#include <QAccessible>

namespace {

// Asks through Qt's accessibility interface, the way a screen reader does, and not through a
// method of the widget.
QString spoken(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

class CellNamesTest : public ::testing::Test {
protected:
    // The names must be installed before any test asks for an interface, because Qt keeps the
    // interface it has once made for a widget.
    CellNamesTest() { items::LabelAccessible::install(); }
    game_testing::GameWorld world{1000};
};

TEST_F(CellNamesTest, BinaryAndPipesTilesSayWhatTheyShow) {
    world.service->language = QStringLiteral("FR");
    binary::gBinary binary(*world.service, world.level(1));
    game_testing::countDown(binary);
    // The first level's board starts 0, 1, empty...
    EXPECT_EQ(spoken(binary.button(0, 0)), QString::fromUtf8("Ligne 1, colonne 1\u00a0: 0, fixe"));
    EXPECT_EQ(spoken(binary.button(0, 2)), QString::fromUtf8("Ligne 1, colonne 3\u00a0: vide"));
    // Two clicks bring the empty cell to 1. Its name lacks the "fixe" of the given cells, since
    // the player filled it in.
    game_testing::click(binary.button(0, 2));
    game_testing::click(binary.button(0, 2));
    EXPECT_EQ(spoken(binary.button(0, 2)), QString::fromUtf8("Ligne 1, colonne 3\u00a0: 1"));

    world.service->language = QStringLiteral("EN");
    pipes::gPipes pipes(*world.service, world.level(1));
    game_testing::countDown(pipes);
    pipes::bButton* tile = pipes.button(2, 3);
    // The four low bits stand for top, right, bottom and left in that order. A value of 5 is 1 + 4
    // and reads "the top, the bottom".
    const unsigned open = game_testing::sides(tile->code());
    QStringList sides;
    for (const auto& [bit, word] :
         {std::pair{1u, "the top"}, {2u, "the right"}, {4u, "the bottom"}, {8u, "the left"}})
        if (open & bit)
            sides << QString::fromLatin1(word);
    // Cells count from 0 in the code and from 1 in speech, so (2, 3) is row 3, column 4.
    EXPECT_EQ(spoken(tile), "Row 3, column 4: pipe open to " + sides.join(", "));
    // A turn turns the name with it.
    const QString before = spoken(tile);
    game_testing::click(tile);
    // This needs a tile whose openings change with a turn. One open on all four sides would keep
    // its name.
    EXPECT_NE(spoken(tile), before);
    EXPECT_TRUE(spoken(tile).startsWith(QStringLiteral("Row 3, column 4: pipe open to ")));
}

TEST_F(CellNamesTest, MatchTilesSayWhereTheyAreAndWhetherTheyAreUp) {
    for (const auto& [language, down, up] :
         {std::tuple{"EN", "Row 1, column 2: face down", "Row 1, column 2: face up"},
          {"FR", "Ligne 1, colonne 2\u00a0: face cachée", "Ligne 1, colonne 2\u00a0: face visible"},
          {"NL", "Rij 1, kolom 2: dicht", "Rij 1, kolom 2: open"}}) {
        world.service->language = QString::fromLatin1(language);
        match::gMatch game(*world.service, world.level(1));
        game_testing::countDown(game);
        // The tiles form one list, row by row, so index 1 is row 1, column 2.
        QWidget* tile = game.tiles()[1];
        EXPECT_EQ(spoken(tile), QString::fromUtf8(down));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(tile)->role(), QAccessible::Button);
        // Right moves from the first tile to the second and Return turns it up, so the spoken name
        // is checked after keyboard play.
        game.keyPressed(Qt::Key_Right);
        game.keyPressed(Qt::Key_Return);
        EXPECT_EQ(spoken(tile), QString::fromUtf8(up));
    }
}

TEST_F(CellNamesTest, BossCellsNameTheirPieceAndTheEmptyOne) {
    boss::gBoss game(*world.service, world.service->dao->getBoss(10), false,
                     QStringLiteral("BOSS_10"));
    game_testing::countDown(game);
    QStringList names;
    // The first index is the column and the second the row. Here the order doesn't matter, because
    // the names are only collected.
    for (int a = 0; a < boss::Grid::bossSize; ++a)
        for (int b = 0; b < boss::Grid::bossSize; ++b)
            names << spoken(game.node(a, b));
    EXPECT_EQ(names.filter(QStringLiteral(": empty")).size(), 1);
    // Every piece of the picture is named once, wherever it lies.
    QStringList pieces = names.filter(QStringLiteral("piece of row"));
    // Cuts off the cell's own place and keeps the piece: "Row 1, column 2: piece of row 3, column
    // 4" becomes "piece of row 3, column 4". With the place left in, no two names could be equal
    // and a doubled piece would go unnoticed.
    for (QString& n : pieces)
        n = n.section(QStringLiteral(": "), 1);
    pieces.removeDuplicates();
    EXPECT_EQ(pieces.size(), 24);
    // The piece left out is the bottom right one, whose place the gap takes.
    EXPECT_FALSE(pieces.contains(QStringLiteral("piece of row 5, column 5")));

    // A slide hands the empty cell's name on.
    const boss::Grid::Cell gap = game.grid().voidCell();
    // At least one of the two keys has a piece to move, and the second is pressed only if the
    // first did nothing, so there is exactly one slide.
    ASSERT_TRUE(game.keyPressed(Qt::Key_Left) || game.keyPressed(Qt::Key_Right));
    EXPECT_TRUE(spoken(game.node(gap.first, gap.second)).contains(QStringLiteral("piece of row")));
    const boss::Grid::Cell now = game.grid().voidCell();
    // The cell is a pair of column and row, so the spoken row comes from its second part: (3, 4)
    // is read as "Row 5, column 4: empty".
    EXPECT_EQ(spoken(game.node(now.first, now.second)),
              QStringLiteral("Row %1, column %2: empty").arg(now.second + 1).arg(now.first + 1));
}

TEST_F(CellNamesTest, TheGamesPictureButtonsAreNamedInThePlayersLanguage) {
    boss::gBoss game(*world.service, world.service->dao->getBoss(10), false,
                     QStringLiteral("BOSS_10"));
    const struct {
        items::gLabel* button;
        const char *en, *fr, *nl;
    } cases[] = {
        {game.helpButton(), "Help", "Aide", "Hulp"},
        {game.resetButton(), "Start again", "Recommencer", "Opnieuw beginnen"},
        {game.undoButton(), "Undo", "Annuler", "Ongedaan maken"},
        {game.redoButton(), "Redo", "Rétablir", "Opnieuw doen"},
        {game.previewButton(), "See the finished picture", "Voir l'image finie",
         "Het hele plaatje bekijken"},
    };
    for (const auto& c : cases) {
        // The interface is fetched once per button and asked again after each change of language.
        // The name must therefore be looked up when it is asked for, not fixed when the game is
        // built.
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(c.button);
        EXPECT_EQ(button->role(), QAccessible::Button);
        for (const auto& [language, name] : {std::pair{"EN", c.en}, {"FR", c.fr}, {"NL", c.nl}}) {
            world.service->language = QString::fromLatin1(language);
            EXPECT_EQ(button->text(QAccessible::Name), QString::fromUtf8(name));
        }
        world.service->language = QStringLiteral("EN");
    }
}

} // namespace
