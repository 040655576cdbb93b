/*
 * Shows the puzzle pieces the current player has won, beside cards for the level and the player
 * and a note on the pieces found. The constructor takes an optional level; its skin selects the
 * pieces and their picture folder, its number the medal and the count. addPieces() turns each
 * stored name into a place in the frame, draws the picture at that size and hands the labels to
 * mover_.
 */
#include "layout/menu/PuzzleBag.h"

#include "app/PlayerStore.h"
#include "layout/ScreenFactory.h"
#include "layout/items/TotalsColumn.h"
#include "layout/items/gLabel.h"
#include "layout/items/gTextZone.h"
#include "layout/menu/Controls.h"
#include "layout/menu/PieceFrame.h"
#include "rules/level/gLevel.h"
#include "services/AppService.h"
#include "util/console/Console.h"

#include <QHash>
#include <QRegularExpression>

namespace menu {
namespace {
layout::ScreenRegistration reg("PuzzleBag", [](const layout::ScreenArgs& a) {
    return new PuzzleBag(a.levelAction, a.level, *a.service, a.service->seed());
});

// The piece's picture drawn at the size of its place, as sharp as the picture set allows.
services::ImageService::Icon atPlaceSize(const services::ImageService::Icon& picture) {
    // A missing picture is passed on as it is, since there is no ratio to read or image to scale.
    if (!picture || picture->isNull())
        return picture;
    // The scaling is done in device pixels: at ratio 2 an 88-wide place needs 176. Setting the
    // ratio again afterwards makes the result count as 88 wide; without it the piece could be
    // drawn at twice its size.
    const qreal ratio = picture->devicePixelRatio();
    QPixmap scaled = picture->scaled(QSize(PuzzleBag::kCell, PuzzleBag::kCell) * ratio,
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

// "reactor3" keeps its pieces in the folder of element 3.
QString elementOf(const QString& skin) {
    // Walks back over the trailing digits, so "reactor12" gives "elem12". A skin without digits,
    // or an empty one, gives plain "elem".
    int start = skin.size();
    while (start > 0 && skin[start - 1].isDigit())
        --start;
    return QStringLiteral("elem") + skin.mid(start);
}

} // namespace

PuzzleBag::PuzzleBag(const QString& backAction, std::shared_ptr<level::gLevel> level,
                     services::AppService& s, unsigned seed)
    : gPanel(s), random_(seed) {
    addLevelsBackground();
    addBackground(QStringLiteral("panel"), QRect(0, 0, s.width, s.height));

    // Opened before any level: an empty bag of the first level.
    const int number = level ? level->number : 0;
    addPieces(level ? level->skin : QString());
    addLevelCard(number);
    addPlayerCard();
    // Without a level to return to, the way back is the map.
    const QString back = backAction.isEmpty() ? QStringLiteral("LEVELS") : backAction;
    add(Controls::button(s, s.actionListener, back, s.getText(QStringLiteral("menu.back3"))),
        s.x0 + 135, s.y0 + 530, 190, 45);
    // Drawn from the seeded generator, so the same seed shows the same one of the two birds.
    const int bird = std::uniform_int_distribution<int>(0, 1)(random_);
    add(new items::gLabel(s.images.getCharIcon(QStringLiteral("bird%1").arg(bird))), s.x0 + 384,
        s.y0 + 83, 130, 130);
    addHint(number);
}

QRect PuzzleBag::placeOf(const QString& piece) {
    // Static, so the pattern is compiled once. Rows and columns run from 1 to 5; the frame is
    // sized by PieceFrame::kCells, and the two have to agree.
    static const QRegularExpression code(QStringLiteral("^p_r([1-5])_c([1-5])$"));
    const QRegularExpressionMatch m = code.match(piece);
    if (!m.hasMatch())
        return {};
    const int row = m.captured(1).toInt(), column = m.captured(2).toInt();
    // For "p_r2_c3" the left edge is 380 + 11 + 2 * 88 = 567 and the top is 296 + 11 + 88 = 395.
    return QRect(kFrameX + kBorder + (column - 1) * kCell, kFrameY + kBorder + (row - 1) * kCell,
                 kCell, kCell);
}

void PuzzleBag::addPieces(const QString& skin) {
    services::AppService& s = service();
    const QStringList names = s.dao->getPuzzlePieces(s.playerId(), skin);
    const QString element = elementOf(skin);
    QHash<QString, int> copies;
    for (const QString& name : names) {
        QRect place = placeOf(name);
        // A name that is no piece is logged and skipped, so one bad entry does not cost the player
        // the others.
        if (place.isNull()) {
            console::err(QStringLiteral("Not a puzzle piece: ") + name);
            continue;
        }
        // The count starts at 0 and rises after use: the first copy lies exactly in place, the
        // second 6 pixels right and down, the third 12.
        place.translate(QPoint(kRepeatOffset, kRepeatOffset) * copies[name]++);
        auto* piece = new items::gLabel(atPlaceSize(s.images.getPieceIcon(element, name)));
        piece->setBorder(s.black, 1);
        pieces_.push_back(add(piece, place.x(), place.y(), place.width(), place.height()));
    }
    // Attached once the list is complete, so each piece that was laid can be moved; the frame is
    // not among them and stays put.
    mover_.attachComponents({pieces_.begin(), pieces_.end()});
    // added after the pieces, so it lies beneath them
    add(new PieceFrame(kCell, kBorder), kFrameX, kFrameY, PieceFrame::kCells * kCell + 2 * kBorder,
        PieceFrame::kCells * kCell + 2 * kBorder);
}

void PuzzleBag::addLevelCard(int number) {
    services::AppService& s = service();
    add(Controls::caption(s.getText(QStringLiteral("menu.level")), s.font(22), s.red), s.x0 + 125,
        s.y0 + 83, 230, 50);
    // Levels count from 0 inside the program and from 1 on screen. The medal below is looked up
    // with the number counted from 0.
    add(Controls::caption(QString::number(number + 1), s.font(22), s.red), s.x0 + 125, s.y0 + 108,
        230, 50);
    const QString medal = profile::medalName(app::PlayerStore::current(s).progress.medal(number));
    add(Controls::picture(s, QStringLiteral("aw_") + medal), s.x0 + 190, s.y0 + 150, 100, 100);
}

void PuzzleBag::addPlayerCard() {
    services::AppService& s = service();
    add(Controls::caption(app::PlayerStore::current(s).name, s.font(22), s.red), s.x0 + 113,
        s.y0 + 334, 230, 50);
    items::TotalsColumn::add(*this, items::TotalsColumn::leftPanel(s.darkRed));
}

void PuzzleBag::addHint(int number) {
    services::AppService& s = service();
    // Integer division puts ten levels in a group: numbers 0 to 9 ask for group 1, 10 to 19 for
    // group 2, and 37 for group 4.
    const QString found =
        QString::number(app::PlayerStore::current(s).progress.piecesShown(number / 10 + 1));
    const QString text = s.getText(QStringLiteral("help6")) + QStringLiteral("\n\n") +
                         s.getText(QStringLiteral("help7")) + QLatin1Char(' ') + found +
                         QStringLiteral("/24");
    add(new items::gTextZone(1, 330, 120, text, s.font(16), s.darkRed), s.x0 + 542, s.y0 + 95, 330,
        120);
}

} // namespace menu
