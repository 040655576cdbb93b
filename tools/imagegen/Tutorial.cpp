/*
 * Paints one page of the help book as a parchment sheet with a small scene on it, clipped to the
 * sheet and closed by a metal frame and a layer of grain. The scenes are put together from
 * finished pictures: the tile, card, prop and puzzle painters each return an image, which is drawn
 * scaled into its place. Most boards go through grid, which asks a callback for the picture of
 * each cell. The layouts are fixed tables, so a page shows the same position in every run.
 */
#include "Families.h"
#include "Paint.h"
#include "Worlds.h"

#include <QLinearGradient>

#include <cmath>
#include <functional>

// The six pictures of the help book: small painted scenes of each part of the game,
// built from the game's own tiles so the player recognises them.
namespace imagegen {

namespace {

// The pen is 5 wide and straddles its path, so the inset of 2.5 keeps the whole stroke inside `r`.
// Without NoBrush, a brush left over from the scene would fill the page.
void frame(QPainter& p, const QRectF& r) {
    p.setPen(QPen(metalBrush(r, QColor(200, 150, 60)), 5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), 12, 12);
}

// Cells start cell + gap apart: with 30 and 3, column 2 begins 66 to the right of `at`. The
// callback takes the row first, then the column, and runs once per cell, so its tables must cover
// rows x cols.
void grid(QPainter& p, QPointF at, int cols, int rows, double cell, double gap,
          const std::function<QImage(int, int)>& tile) {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            p.drawImage(QRectF(at.x() + c * (cell + gap), at.y() + r * (cell + gap), cell, cell),
                        tile(r, c));
}

// `tip` is the top left corner of the 40 x 40 area the cursor picture is stretched into.
void pointerHand(QPainter& p, QPointF tip) {
    QImage cursor = paintMark(QStringLiteral("cursor_"), QSize(32, 32));
    p.drawImage(QRectF(tip, QSizeF(40, 40)), cursor);
}

} // namespace

QImage paintTutorialPage(int page, QSize size) {
    QImage img = newCanvas(size);
    QPainter p(&img);
    setHints(p);
    // The tall pages lie over the page's second text: their top stays clear for it.
    const double clearTop = (page == 2 || page == 3) ? 190 : 0;
    // From here on the sheet has its own origin: a page 500 high with 190 kept clear gives H =
    // 310, and y = 0 in the scenes is 190 down the image.
    const QRectF r = QRectF(bounds(img)).adjusted(0, clearTop, 0, 0);
    p.translate(0, clearTop);
    const QRectF local(0, 0, r.width(), r.height());
    QPainterPath back;
    back.addRoundedRect(local.adjusted(3, 3, -3, -3), 12, 12);
    fillParchment(p, back, 7000u + unsigned(page), QColor(232, 214, 174));
    p.setClipPath(back);
    const double W = r.width(), H = r.height();
    switch (page) {
    case 1: { // the level: three chests, one per game
        p.drawImage(QRectF(W * 0.05, H * 0.25, W * 0.9, H * 0.7),
                    paintFrame(QStringLiteral("boxes"), QSize(500, 300)));
        // The chests are drawn over the boxes, at about half their painted size and in nearly the
        // same proportions, 185 x 176 becoming 90 x 86.
        p.drawImage(QRectF(W * 0.08, H * 0.42, 90, 86),
                    paintProp(QStringLiteral("chest1"), QSize(185, 176)));
        p.drawImage(QRectF(W * 0.38, H * 0.22, 68, 83),
                    paintProp(QStringLiteral("chest2_"), QSize(138, 168)));
        p.drawImage(QRectF(W * 0.64, H * 0.46, 90, 85),
                    paintProp(QStringLiteral("chest3__"), QSize(185, 174)));
        pointerHand(p, QPointF(W * 0.5, H * 0.4));
        break;
    }
    case 2: { // binary puzzle
        // The strings are tile names for paintBinaryTile: a trailing underscore is a digit set by
        // the level, -1 an empty socket.
        static const char* const pattern[6][6] = {
            {"1_", "0", "-1", "0_", "1", "-1"}, {"0", "1_", "1", "-1", "0_", "1"},
            {"-1", "0_", "0", "1", "-1", "1_"}, {"1", "-1", "1_", "0", "0_", "-1"},
            {"0_", "1", "-1", "1_", "1", "0"},  {"-1", "0", "1_", "-1", "0", "1_"}};
        const double cell = 30;
        const int rows = 3;
        const double left = (W - 6 * (cell + 3)) / 2;
        grid(p, QPointF(left, 14), 6, rows, cell, 3, [&](int row, int col) {
            return paintBinaryTile(1, QLatin1String(pattern[row][col]), QSize(60, 60));
        });
        // the rule below the board: as many 0s as 1s, never three alike in a row
        const double y = 14 + rows * (cell + 3) + 16;
        for (int i = 0; i < 3; ++i)
            p.drawImage(QRectF(20 + i * 34, y, 30, 30),
                        paintBinaryTile(1, QStringLiteral("1"), QSize(60, 60)));
        p.setPen(QPen(QColor(180, 20, 20), 4, Qt::SolidLine, Qt::RoundCap));
        // The three tiles span x = 20 to 118, so the stroke runs 4 beyond them on either side. The
        // row on the right, 1 0 1, is left unstruck as the allowed case.
        p.drawLine(QPointF(16, y + 32), QPointF(122, y - 2));
        for (int i = 0; i < 3; ++i)
            p.drawImage(QRectF(W - 122 + i * 34, y, 30, 30),
                        paintBinaryTile(1, i == 1 ? QStringLiteral("0") : QStringLiteral("1"),
                                        QSize(60, 60)));
        break;
    }
    case 3: { // pipes, in the first world's look: the joined loop above is lit as the
              // game lights it, the tiles below still wait to be turned
        static const int codes[4][5] = {
            {6, 1, 8, 1, 3}, {5, 1, 10, 1, 4}, {13, 3, 1, 6, 14}, {12, 9, 2, 4, 11}};
        const double cell = 44;
        const double left = (W - 5 * cell) / 2;
        // Codes index the side table in paintPipeTile. In the two lit rows each open side meets
        // another: 6 opens right and down, 3 left and down, 5 up and right, 4 up and left, while 8
        // and 10 join the loop through its middle. Changing one code there would show a lit pipe
        // with a loose end.
        grid(p, QPointF(left, 16), 5, 4, cell, 0, [&](int row, int col) {
            return paintPipeTile(1, codes[row][col], QSize(60, 60), row < 2);
        });
        pointerHand(p, QPointF(left + cell * 2.4, 16 + cell * 2.4));
        break;
    }
    case 4: { // match game
        static const char* const faces[5][4] = {{"match", "4", "match", "10"},
                                                {"10", "match", "match", "match"},
                                                {"match", "4_", "4_", "match"},
                                                {"match", "match", "22", "match"},
                                                {"match", "22", "match", "match"}};
        // Four columns share W - 40, gaps included: W = 340 gives a step of 75 and cards of 71,
        // with 22 left free on both sides. Height isn't considered, so five rows then reach down
        // to y = 395.
        const double cell = (W - 40) / 4 - 4;
        grid(p, QPointF(22, 24), 4, 5, cell, 4, [&](int row, int col) {
            return paintMatchCard(QLatin1String(faces[row][col]), QSize(60, 60));
        });
        pointerHand(p, QPointF(22 + 2.3 * (cell + 4), 24 + 2.5 * (cell + 4)));
        break;
    }
    case 5: { // the boss: slide the pieces home
        const double cell = (H - 30) / 5;
        const QPointF at((W - cell * 5) / 2, 15);
        // Each number is a piece's home counted row by row from 0, and -1 is the hole. Piece 17
        // belongs in row 17 / 5 + 1 = 4, column 17 % 5 + 1 = 3, counted from 1 as puzzlePiece
        // expects.
        static const int order[5][5] = {{0, 1, 2, 3, 4},
                                        {5, 6, 7, 8, 9},
                                        {10, 11, 17, 12, 14},
                                        {15, 16, 13, 18, 19},
                                        {20, 21, 22, 23, -1}};
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 5; ++col) {
                const int n = order[row][col];
                const QRectF cellRect(at.x() + col * cell, at.y() + row * cell, cell - 1, cell - 1);
                if (n < 0)
                    p.drawImage(cellRect, paintProp(QStringLiteral("void"), QSize(100, 100)));
                else
                    p.drawImage(cellRect, puzzlePiece(5, n / 5 + 1, n % 5 + 1, QSize(100, 100)));
            }
        // The stroke starts at the centre of the cell holding piece 17 and runs down into the cell
        // below, which is that piece's home.
        p.setPen(QPen(QColor(255, 240, 160), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(at.x() + 2.5 * cell, at.y() + 2.5 * cell),
                   QPointF(at.x() + 2.5 * cell, at.y() + 3.3 * cell));
        break;
    }
    case 7: { // picture cross: the numbers around a small grid, half worked out, and
              // the solved picture in colour beside it
        static const char* const rows[5] = {"..#..", ".###.", "#####", ".#.#.", ".###."};
        static const char* const played[5] = {"xx#xx", "x###.", "#####", "x#...", "....."};
        static const char* const paints[5] = {"..1..", ".111.", "22222", ".4.4.", ".444."};
        const char* const rowClues[5] = {"1", "3", "5", "1 1", "3"};
        const char* const colClues[5] = {"1", "4", "3 1", "4", "1"};
        const double cell = 26, clue = 34;
        const QPointF at(14 + clue, 12 + clue);
        QFont f = gameFont(13);
        p.setFont(f);
        p.setPen(QColor(110, 30, 20));
        for (int i = 0; i < 5; ++i) {
            p.drawText(QRectF(14, at.y() + i * cell, clue - 4, cell),
                       Qt::AlignRight | Qt::AlignVCenter, QLatin1String(rowClues[i]));
            // The line break stacks a clue such as 3 1, and the bottom alignment keeps its last
            // number nearest the grid.
            p.drawText(
                QRectF(at.x() + i * cell, 10, cell, clue - 4), Qt::AlignHCenter | Qt::AlignBottom,
                QString(QLatin1String(colClues[i])).replace(QLatin1Char(' '), QLatin1Char('\n')));
        }
        const auto tileOf = [](char c) {
            return c == '#'   ? QStringLiteral("filled")
                   : c == 'x' ? QStringLiteral("crossed")
                              : QStringLiteral("open");
        };
        grid(p, at, 5, 5, cell, 1, [&](int row, int col) {
            return paintCrossTile(3, tileOf(played[row][col]), QSize(60, 60));
        });
        // Points at a cell still open in `played` that the solution leaves empty.
        pointerHand(p, QPointF(at.x() + 2.6 * cell, at.y() + 3.5 * cell));
        // the same board solved: its picture in colour
        const QPointF solved(W - 5 * 17 - 16, H - 5 * 17 - 16);
        // Five steps of 17 plus a margin of 16 put this copy in the bottom right corner; a digit 4
        // in `paints` becomes the tile name p4.
        grid(p, solved, 5, 5, 16, 1, [&](int row, int col) {
            return rows[row][col] == '#'
                       ? paintCrossTile(3, QStringLiteral("p") + QLatin1Char(paints[row][col]),
                                        QSize(60, 60))
                       : paintCrossTile(3, QStringLiteral("open"), QSize(60, 60));
        });
        break;
    }
    // Page 6 lands here, as does any number without a case of its own.
    default: { // the four bonuses as they flash up on a board, the hint flasks they fill,
               // and a tile that mischief moved, in its amber frame
        const QString bonuses[4] = {QStringLiteral("coin"), QStringLiteral("hint"),
                                    QStringLiteral("time"), QStringLiteral("multi")};
        const double icon = 56, gap = 12;
        // Icons and gaps take 260 together, so W = 340 gives left = 40 and icons at 40, 108, 176
        // and 244.
        const double left = (W - 4 * icon - 3 * gap) / 2;
        for (int i = 0; i < 4; ++i) {
            const QRectF at(left + i * (icon + gap), 30, icon, icon);
            p.drawImage(at, paintBinaryTile(1, QStringLiteral("-1"), QSize(60, 60)));
            p.drawImage(at.adjusted(4, 4, -4, -4), paintProp(bonuses[i], QSize(60, 60)));
        }
        for (int i = 0; i < 3; ++i)
            p.drawImage(QRectF(left + 8 + i * 40, 124, 34, 46),
                        paintProp(i < 2 ? QStringLiteral("shint_") : QStringLiteral("ghint_"),
                                  QSize(34, 46)));
        const QRectF moved(W - left - icon - 8, 118, icon, icon);
        p.drawImage(moved, paintBinaryTile(1, QStringLiteral("1"), QSize(60, 60)));
        p.setPen(QPen(QColor(255, 204, 51), 3));
        p.setBrush(Qt::NoBrush);
        // Half the pen's width as inset keeps the amber frame within the tile.
        p.drawRect(moved.adjusted(1.5, 1.5, -1.5, -1.5));
        break;
    }
    }
    // The clip starts 3 in from the edge and would cut the outer part of the frame, which reaches
    // the edge itself.
    p.setClipping(false);
    frame(p, local);
    // Painting must be finished before addGrain alters the same image.
    p.end();
    // Parchment and grain take their seeds from the page number, so pages differ from one another
    // but not between runs.
    addGrain(img, 7100u + unsigned(page), 0.04);
    return img;
}

} // namespace imagegen
