#include "layout/games/boss/gBoss.h"

#include "app/GameCatalog.h"
#include "app/PlayerStore.h"
#include "layout/ScreenFactory.h"
#include "layout/games/boss/NamePlate.h"
#include "layout/games/boss/board/Node.h"
#include "layout/games/boss/board/PictureCut.h"
#include "layout/games/boss/board/PicturePreview.h"
#include "layout/games/level/CellName.h"
#include "layout/games/level/gEnd.h"
#include "layout/gui/MouseLooks.h"
#include "layout/items/gLabel.h"
#include "rules/level/gBoss.h"
#include "rules/level/gLevel.h"
#include "rules/profile/Campaign.h"
#include "services/AppService.h"
#include "util/console/Console.h"

namespace boss {
namespace {

const QRect boardArea{380, 63, 495, 495}; // plus the layout origin
constexpr int kPortraitWidth = 230;       // inside the portrait's frame

QString key(int n) {
    return QString::number(n);
}

level::GameSetup bossSetup(const level::gBoss& boss, const QString& action) {
    level::GameSetup s = level::GameSetup::of(profile::Campaign::bossGame);
    s.session.timeLimit = gBoss::timeLimit;
    s.session.startScore = play::BossSession::startScore;
    s.session.pressCost = play::BossSession::pressCost;
    s.session.firstStep = 1; // one step shorter than the level games'
    s.backAction = QStringLiteral("LEVELS");
    s.resetAction = action;
    s.endPanel = QPoint(boss.GRID_X, boss.GRID_Y);
    s.hintOverlay = false;
    s.beginnerOverlay = false;
    s.hoverLooks = true;
    s.helpButtonFullScreenY = 676;
    s.undoes = true;
    s.previews = true;
    s.countdownY = 188;
    s.countdownHeight = 94;
    return s;
}

// A free board on the boss's screen: the way back is the free play page, a reset plays
// the same board again.
level::GameSetup freeSetup(const level::gBoss& world, const level::gLevel& free) {
    level::GameSetup s = bossSetup(world, QStringLiteral("FREEGAME"));
    s.backAction = QStringLiteral("FREEPLAY");
    // no boss, no bonus, any size: its own help, the boss's tutorial page behind it
    s.helpTexts = app::GameCatalog::boss().freeHelpTexts;
    s.free = free.free;
    return s;
}

const layout::ScreenRegistration
registration(QStringLiteral("gBoss"), [](const layout::ScreenArgs& a) -> QWidget* {
    if (a.service && a.boss)
        return new gBoss(*a.service, a.boss, a.beaten, a.action);
    // No boss of the campaign: the free sliding picture in hand, if there is one.
    if (a.service && a.level && a.level->free && a.level->free->game == freeplay::Game::Sliding)
        return new gBoss(*a.service, a.service->dao->getBoss(a.level->free->picture * 10),
                         *a.level);
    console::err(QStringLiteral("gBoss needs a boss"));
    return nullptr;
});

} // namespace

gBoss::gBoss(services::AppService& service, std::shared_ptr<level::gBoss> boss,
             const level::GameSetup& setup, bool replay)
    : level::gGame(service, setup, replay), boss_(std::move(boss)) {}

gBoss::gBoss(services::AppService& service, std::shared_ptr<level::gBoss> boss, bool replay,
             const QString& action)
    : gBoss(service, boss, bossSetup(*boss, action), replay) {
    bossSession_ =
        &adopt(std::make_unique<play::BossSession>(sessionSetup(), std::mt19937(random()())));
    buildScreen();
}

gBoss::gBoss(services::AppService& service, std::shared_ptr<level::gBoss> world,
             const level::gLevel& free)
    : gBoss(service, world, freeSetup(*world, free), false) {
    bossSession_ = &adopt(std::make_unique<play::BossSession>(
        sessionSetup(), std::mt19937(random()()), Grid(free.free->size, free.sliding)));
    buildScreen();
}

gBoss::~gBoss() = default;

void gBoss::buildScreen() {
    services::AppService& s = app();
    const QRect area = boardArea.translated(s.x0, s.y0);
    const int cellSide = boardArea.width() / side();
    QRect bounds(0, 0, cellSide * side(), cellSide * side());
    bounds.moveCenter(area.center());
    // A free board is the world's whole picture, cut at its own lines.
    if (setup().free)
        cut_ = cutPicture(s.images, boss_->LVL_TYPE, side(), cellSide);
    addPlayfield(boss_->LVL_SKIN);
    // A free board's lines are its own: "boss3", "boss4" under the smaller boards.
    addBackground(side() == Grid::bossSize ? QStringLiteral("boss")
                                           : QStringLiteral("boss%1").arg(side()),
                  area);
    completeScreen(buildBoard(cellSide), bounds);
}

QWidget* gBoss::buildBoard(int cellSide) {
    services::AppService& s = app();
    auto* board = new QWidget;
    board->setObjectName(QStringLiteral("board"));
    board->setAutoFillBackground(true);
    QPalette palette = board->palette();
    palette.setColor(QPalette::Window, s.black);
    board->setPalette(palette);
    const QString type = boss_->LVL_TYPE;
    const int n = side();
    const bool free = setup().free.has_value();
    const Node::PieceLoader piece = [this, &s, type, n, free](int number) -> Node::Icon {
        if (!free)
            return s.images.getPieceIcon(type, Grid::pieceName(number));
        // A picture that could not be cut has said so already.
        if (cut_.empty())
            return std::nullopt;
        return cut_[static_cast<size_t>(Grid::homeRow(number) * n + Grid::homeColumn(number))];
    };
    auto empty = s.images.getIcon(QStringLiteral("void"));
    if (empty && free)
        empty = fitted(*empty, cellSide);
    nodes_.assign(static_cast<size_t>(n * n), nullptr);
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b) {
            auto* node = new Node({a, b}, bossSession_->grid(), piece, empty, this);
            node->setParent(board);
            // Array cell [a][b] stands at screen column a, row b.
            node->setGeometry(a * cellSide, b * cellSide, cellSide, cellSide);
            nodes_[static_cast<size_t>(a * n + b)] = node;
            nameNode(*node);
        }
    preview_ = new PicturePreview(piece, n, cellSide, board);
    return board;
}

gBoss::InfoColumn gBoss::addInfoColumn() {
    // A free board is no fight: the level games' column, with its code.
    if (setup().free)
        return level::gGame::addInfoColumn();
    services::AppService& s = app();
    const int x0 = s.x0;
    const int y0 = s.y0;
    const int centred = Qt::AlignHCenter;
    InfoColumn column;
    add(new items::gLabel(centred,
                          s.getText(QStringLiteral("menu.final")) + QStringLiteral(" ") +
                              key(boss_->LVL_ID / 10),
                          s.font(22), s.darkRed, s.darkRed),
        x0 + 130, y0 + 84, 230, 50);
    column.scoreCaption = add(new items::gLabel(centred, s.getText(QStringLiteral("menu.score")),
                                                s.font(20), s.darkRed, s.darkRed),
                              x0 + 125, y0 + 134, 230, 37);
    column.score = add(new items::gLabel(centred, services::AppService::formatNumber(score()),
                                         s.font(20), s.red, s.red),
                       x0 + 125, y0 + 160, 230, 37);

    QString name;
    try {
        name = s.dao->getBossName(boss_->LVL_TYPE);
    } catch (const std::exception& e) {
        console::err(QString::fromUtf8(e.what()));
    }
    // Centred at the foot of the portrait, where the name stood before it had a plate.
    auto* plate = new NamePlate(name, s.font(20), s.red);
    const QSize size = plate->sizeHint().boundedTo(QSize(kPortraitWidth, 100));
    namePlate_ = add(plate, x0 + 225 - size.width() / 2, y0 + 464, size.width(), size.height());
    column.back = add(new items::gLabel(false, -1, s.images.getIcon(QStringLiteral("btn_")),
                                        s.images.getIcon(QStringLiteral("btn")), s.actionListener,
                                        setup().backAction, s.getText(QStringLiteral("menu.back3")),
                                        s.font(16), s.darkRed, s.red),
                      x0 + 135, y0 + 550, 190, 45);
    add(new items::gLabel(s.images.getElemIcon(boss_->LVL_TYPE, 2)), x0 + 85, y0 + 205, 270, 330);
    // The player's name lies under the portrait.
    add(new items::gLabel(centred, app::PlayerStore::current(s).name, s.font(22), s.red, s.red),
        x0 + 115, y0 + 332, 230, 50);
    return column;
}

void gBoss::cellChanged(int cell) {
    Node* node = nodes_[static_cast<size_t>(cell)];
    node->redraw();
    nameNode(*node);
}

void gBoss::nameNode(Node& node) {
    services::AppService& s = app();
    QString content = s.getText(QStringLiteral("access.empty"));
    if (!node.isVoid() || bossSession_->grid().emptyShowsPiece()) {
        const int home = node.number();
        content = s.getText(QStringLiteral("access.piece"))
                      .arg(Grid::homeRow(home) + 1)
                      .arg(Grid::homeColumn(home) + 1);
    }
    // Array cell [a][b] stands at screen row b, column a.
    node.setAccessibleName(level::CellName::of(s, node.col(), node.row(), content));
}

void gBoss::showPreview(bool shown) {
    preview_->setVisible(shown);
    if (shown)
        preview_->raise();
}

void gBoss::setBorders(const QColor& colour) {
    for (Node* node : nodes_)
        node->setBorder(colour, 1);
}

void gBoss::endingLooks(bool won) {
    services::AppService& s = app();
    if (won) {
        setBorders(s.green);
        return;
    }
    setBorders(s.lightRed);
    QPalette palette = board()->palette();
    palette.setColor(QPalette::Window, s.lightRed);
    board()->setPalette(palette);
}

bool gBoss::handlePress(const gui::MouseEvent& e) {
    if (level::gGame::handlePress(e))
        return true;
    auto* node = qobject_cast<Node*>(e.source);
    if (!node)
        return false;
    bossSession_->press(node->cell());
    return true;
}

void gBoss::clicked(const gui::MouseEvent& e) {
    if (qobject_cast<Node*>(e.source))
        gui::setMouseState(app(), e, QStringLiteral("on"));
}

bool gBoss::keyPressed(int key) {
    if (level::gGame::keyPressed(key))
        return true;
    // Keys reach the pieces the player can see, as clicks do.
    if (board()->isHidden())
        return false;
    Grid::Cell target = grid().voidCell();
    // Array cell [a][b] stands at screen column a, row b.
    switch (key) {
    case Qt::Key_Left:
        ++target.first;
        break; // the piece right of the gap moves left
    case Qt::Key_Right:
        --target.first;
        break;
    case Qt::Key_Up:
        ++target.second;
        break; // the piece below the gap moves up
    case Qt::Key_Down:
        --target.second;
        break;
    case Qt::Key_Space:
        if (!bossSession_->lastSlid())
            return false;
        target = *bossSession_->lastSlid();
        break;
    default:
        return false;
    }
    if (!grid().inside(target))
        return false;
    catchUp();
    bossSession_->press(target);
    scheduleTick();
    return true;
}

void gBoss::showResult(level::gEnd& end, const InfoColumn&) {
    const bool last = boss_->LVL_ID == lastBoss;
    if (last) {
        // After the last boss the end screen follows the stored result: at once, or once
        // a refused save's retry has stored it. Until then the panel shows the refusal.
        end.setVisible(false);
        connect(&end, &level::gEnd::resultStored, this, &gBoss::showTheEnd);
    }
    end.showBossResult(*boss_, bossSession_->reportedWin(), playSeconds(), nullptr, nullptr,
                       score());
    if (last && end.unsavedCard())
        end.setVisible(true);
}

void gBoss::showTheEnd() {
    services::AppService& s = app();
    // The end screen is opened the way every screen is: a label's action reaches the
    // navigation.
    auto* theEnd = add(new items::gLabel(0, s.actionListener, QStringLiteral("THEEND"), QString(),
                                         s.font(16), s.darkRed, s.darkRed));
    theEnd->setVisible(false);
    if (gui::MouseListener* navigation = s.actionListener)
        navigation->released(gui::MouseEvent{theEnd, 0, 0, Qt::LeftButton});
}

} // namespace boss
