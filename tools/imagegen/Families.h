#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// One painter per picture family; each returns a picture of exactly `size`.
namespace imagegen {

QImage paintButton(const QString& name,
                   QSize size);                     // btn, btn2, paragraph, round buttons, pointers
QImage paintMark(const QString& name, QSize size);  // check marks, map markers, cursors
QImage paintProp(const QString& name, QSize size);  // chests, bag, medals, bonuses, switches...
QImage paintFrame(const QString& name, QSize size); // dialog, help panel, banners, clock...
QImage paintBackdrop(const QString& name, QSize size); // 1024 x 768 screens
QImage paintLevelMap(QSize size);
QImage paintTutorialPage(int page, QSize size);
QImage paintAchievement(int number, bool earned, QSize size);
QImage paintCharacter(const QString& name, QSize size);
QImage paintDoll(int doll, bool dressedVariant, QSize size);
QImage paintGear(int doll, const QString& item, QSize size, bool glowing);
QImage paintGift(int doll, const QString& item, QSize size);
QImage paintDressedDoll(int doll); // 400 x 500, all gear on, glowing sword
QImage paintMatchCard(const QString& name, QSize size);
QImage paintBinaryTile(int world, const QString& name, QSize size);
// lit: the look of a joined tile, something flowing through it
QImage paintPipeTile(int world, int code, QSize size, bool lit = false);
// A picture cross cell: open, filled, crossed, or p1 .. p6 for the solved picture's paints.
QImage paintCrossTile(int world, const QString& name, QSize size);
QImage paintBoardBack(int world, const QString& name, QSize size); // bgb, bgh, bgp
QImage paintTitle(QSize size);
QImage paintSplash(QSize size);

} // namespace imagegen
