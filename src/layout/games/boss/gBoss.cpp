#include "layout/games/boss/gBoss.h"

#include "layout/ScreenFactory.h"
#include "layout/games/boss/board/Grid.h"
#include "layout/games/level/EndCount.h"
#include "layout/games/level/TickTimer.h"
#include "layout/games/level/gBoss.h"
#include "layout/games/level/gEnd.h"
#include "layout/games/level/gHelp.h"
#include "layout/items/gLabel.h"
#include "services/AppService.h"
#include "util/console/Console.h"

#include <QHideEvent>

namespace boss {
namespace {

const QPoint offScreen{1200, 700};        // plus the layout origin
const QRect boardArea{380, 63, 495, 495}; // plus the layout origin
constexpr int helpMode = 5;
constexpr int endStepMillis = 10;
constexpr int lossPauseMillis = 2000;

QString key(int n) {
    return QString::number(n);
}

const layout::ScreenRegistration
registration(QStringLiteral("gBoss"), [](const layout::ScreenArgs& a) -> QWidget* {
    if (!a.service || !a.boss) {
        console::err(QStringLiteral("gBoss needs a boss"));
        return nullptr;
    }
    return new gBoss(*a.service, a.boss, a.beaten, a.action);
});

} // namespace

// The countdown, one step shorter than the level games': "info.rsg1" shows at once,
// then "info.rsg2" .. "info.rsg4", one a tick.
class gBoss::ReadySetGo : public level::TickTimer {
public:
    explicit ReadySetGo(gBoss& game)
        : TickTimer(game, [&game](int firing) { game.countdownStep(firing + 1); }) {}
};

// The time limit: one tick off the clock a tick; at 0 the game is lost.
class gBoss::Clock : public level::TickTimer {
public:
    explicit Clock(gBoss& game) : TickTimer(game, [&game](int) { game.clockStep(); }) {}
};

// The end: a won timed game counts its time left into the score, a lost one shows
// its red board for two seconds.
class gBoss::EndClock : public level::TickTimer {
public:
    EndClock(gBoss& game, float ticksLeft, bool counts)
        : TickTimer(game, [&game](int) { game.endStep(); }), count(ticksLeft, counts) {}
    level::EndCount count;
};

gBoss::gBoss(services::AppService& service, std::shared_ptr<level::gBoss> boss, bool replay,
             const QString& action)
    : items::gPanel(service), boss_(std::move(boss)), replay_(replay),
      tick_(service.speed > 0 ? service.speed : 1000), random_(std::random_device{}()) {
    services::AppService& s = service;
    timed_ = replay_ ? 0 : s.getProfileInt(QStringLiteral("timed"));
    if (replay_)
        phase_ = Phase::Replay;

    help_ = add(new level::gHelp(helpMode, s));

    addLevelsBackground();
    panelPicture_ = s.images.getIcon(QStringLiteral("panel"));
    addBackground(panelPicture_, QRect(0, 0, s.width, s.height));
    const QRect area = boardArea.translated(s.x0, s.y0);
    addBackground(s.images.getSkinIcon(boss_->LVL_SKIN, QStringLiteral("bgp")),
                  QRect(s.x0 + 286, s.y0 - 54, 700, 700));
    addBackground(s.images.getIcon(QStringLiteral("boss")), area);

    board_ = new QWidget;
    board_->setObjectName(QStringLiteral("board"));
    board_->setAutoFillBackground(true);
    QPalette palette = board_->palette();
    palette.setColor(QPalette::Window, s.black);
    board_->setPalette(palette);
    items::MouseListener* listener = this;
    grid_ = std::make_unique<Grid>(s, boss_->LVL_TYPE, listener, board_, random_);
    if (replay_)
        grid_->showPicture();

    try {
        s.sound.switchMusic(QStringLiteral("S"), QStringLiteral("sounds/boss.mp3"));
    } catch (const std::exception& e) {
        console::err(QString::fromUtf8(e.what()));
    }

    const auto banner = s.images.getIcon(QStringLiteral("bonus2"));
    countdown_ = add(new items::gLabel(banner, QString(), s.font(24), s.darkRed, s.darkRed),
                     s.x0 + offScreen.x(), s.y0 + offScreen.y(), 250, 94);
    countdown_->setVisible(false);
    result_ = add(new items::gLabel(s.images.getIcon(QStringLiteral("bonus1")),
                                    s.getText(QStringLiteral("menu.fail")), s.font(24), s.darkRed,
                                    s.darkRed),
                  s.x0 + offScreen.x(), s.y0 + offScreen.y(), 250, 100);
    result_->setVisible(false);
    bonusBanner_ = add(
        new items::gLabel(banner, s.getText(QStringLiteral("menu.bonus")) + QStringLiteral(" 0"),
                          s.font(24), s.darkRed, s.darkRed),
        s.x0 + offScreen.x(), s.y0 + offScreen.y(), 250, 100);
    bonusBanner_->setVisible(false);

    addInfoColumn(action);
    if (timed_ == 1)
        addTimeDisplay();
    add(board_, area.x(), area.y(), area.width(), area.height());

    if (replay_)
        return;
    board_->setVisible(false);
    countdown_->move(s.x0 + 510, s.y0 + 188);
    countdown_->setText(s.getText(QStringLiteral("info.rsg1")));
    countdown_->setVisible(true);
    readySetGo_ = std::make_unique<ReadySetGo>(*this);
    readySetGo_->start(tick_);
}

gBoss::~gBoss() = default;

void gBoss::addInfoColumn(const QString& action) {
    services::AppService& s = service();
    const int x0 = s.x0;
    const int y0 = s.y0;
    const int centred = Qt::AlignHCenter;
    add(new items::gLabel(centred,
                          s.getText(QStringLiteral("menu.final")) + QStringLiteral(" ") +
                              key(boss_->LVL_ID / 10),
                          s.font(22), s.darkRed, s.darkRed),
        x0 + 130, y0 + 84, 230, 50);
    add(new items::gLabel(centred, s.getText(QStringLiteral("menu.score")), s.font(20), s.darkRed,
                          s.darkRed),
        x0 + 125, y0 + 134, 230, 37);
    scoreValue_ = add(new items::gLabel(centred, key(score_), s.font(20), s.red, s.red), x0 + 125,
                      y0 + 160, 230, 37);

    QString name;
    try {
        name = s.dao->getBossName(boss_->LVL_TYPE);
    } catch (const std::exception& e) {
        console::err(QString::fromUtf8(e.what()));
    }
    add(new items::gLabel(centred, name, s.font(20), s.red, s.red), x0 + 90, y0 + 316, 270, 330);
    back_ = add(new items::gLabel(false, -1, s.images.getIcon(QStringLiteral("btn_")),
                                  s.images.getIcon(QStringLiteral("btn")), s.actionListener,
                                  QStringLiteral("LEVELS"), s.getText(QStringLiteral("menu.back3")),
                                  s.font(16), s.darkRed, s.red),
                x0 + 135, y0 + 550, 190, 45);

    const bool fs = s.fullScreen;
    helpButton_ =
        add(new items::gLabel(false, -1, s.images.getIcon(QStringLiteral("help")),
                              s.images.getIcon(QStringLiteral("help_")), this,
                              QStringLiteral("HELP"), QString(), s.font(16), s.darkRed, s.red),
            fs ? 971 : 969, fs ? 676 : 650, 36, 35);
    helpButton_->setVisible(false);
    reset_ = add(new items::gLabel(false, -1, s.images.getIcon(QStringLiteral("reset")),
                                   s.images.getIcon(QStringLiteral("reset_")), s.actionListener,
                                   action, QString(), s.font(16), s.darkRed, s.red),
                 fs ? 971 : 969, fs ? 724 : 696, 36, 35);
    reset_->setVisible(false);

    add(new items::gLabel(s.images.getElemIcon(boss_->LVL_TYPE, 2)), x0 + 85, y0 + 205, 270, 330);
    // The player's name lies under the portrait.
    add(new items::gLabel(centred, s.profile.value(QStringLiteral("name")), s.font(22), s.red,
                          s.red),
        x0 + 115, y0 + 332, 230, 50);
}

void gBoss::addTimeDisplay() {
    services::AppService& s = service();
    clockBar_ = add(new items::gLabel(s.images.getIcon(QStringLiteral("clock"))), s.x0 + 385,
                    s.y0 + 587, level::GameClock::barLength, 30);
    add(new items::gLabel(s.images.getIcon(QStringLiteral("timeoverlay"))), s.x0 + 338, s.y0 + 522,
        575, 105);
}

void gBoss::countdownStep(int n) {
    services::AppService& s = service();
    countdown_->setText(s.getText(QStringLiteral("info.rsg") + key(n)));
    if (n == 3) {
        board_->setVisible(true);
        helpButton_->setVisible(true);
        reset_->setVisible(true);
    } else if (n == 4) {
        start();
        countdown_->move(s.x0 + offScreen.x(), s.y0 + offScreen.y());
        countdown_->setVisible(false);
        readySetGo_->stop();
    }
}

void gBoss::start() {
    phase_ = Phase::Playing;
    if (service().mode == 0) {
        gameClock_ = std::make_unique<Clock>(*this);
        if (timed_ == 1)
            gameClock_->start(tick_);
    }
    stopwatch_.start();
}

bool gBoss::isTicking() const {
    return gameClock_ && gameClock_->running();
}

void gBoss::clockStep() {
    if (clock_.tick()) {
        gameClock_->stop();
        endGame(false);
    } else {
        setClockBar(clock_.left());
    }
}

void gBoss::addScore(int points) {
    score_ = std::max(0, score_ + points);
    scoreValue_->setText(key(score_));
}

void gBoss::setClockBar(float ticksLeft) {
    if (!clockBar_)
        return;
    services::AppService& s = service();
    clockBar_->setGeometry(s.x0 + 380, s.y0 + 587,
                           level::GameClock::barWidth(ticksLeft, clock_.total()), 30);
}

void gBoss::stopAll() {
    if (stopwatch_.isRunning())
        stopwatch_.stop();
    if (readySetGo_)
        readySetGo_->stop();
    if (gameClock_)
        gameClock_->stop();
    if (endClock_)
        endClock_->stop();
}

void gBoss::nodePressed(QWidget* source) {
    auto* node = qobject_cast<Node*>(source);
    if (!node || node->isVoid())
        return;
    if (phase_ != Phase::Playing && phase_ != Phase::Countdown && phase_ != Phase::Replay)
        return;
    addScore(-pressCost);
    Node* gap = grid_->voidNode();
    const bool slid = grid_->move(node);
    if (slid)
        lastSlid_ = gap; // the piece now stands where the gap was
    if (!slid || replay_)
        return;
    if (service().mode == 3 || grid_->isSolved())
        endGame(true);
}

void gBoss::endGame(bool won) {
    if (phase_ != Phase::Playing && phase_ != Phase::Countdown)
        return;
    phase_ = Phase::Ending;
    won_ = won;
    endClock_ = std::make_unique<EndClock>(*this, clock_.left(), won && timed_ == 1);
    stopAll();

    services::AppService& s = service();
    result_->move(s.x0 + 507, s.y0 + 156);
    bonusBanner_->move(s.x0 + 507, s.y0 + 247);
    result_->setVisible(true);
    bonusBanner_->setVisible(true);
    if (won) {
        back_->detachListener();
        helpButton_->setVisible(false);
        reset_->setVisible(false);
        grid_->showFinished();
        grid_->setBorders(s.green);
        result_->setText(s.getText(QStringLiteral("menu.victory")));
        result_->setTextColor(s.red);
    } else {
        grid_->setBorders(s.lightRed);
        QPalette palette = board_->palette();
        palette.setColor(QPalette::Window, s.lightRed);
        board_->setPalette(palette);
    }
    if (won)
        endClock_->start(endStepMillis);
    else
        endClock_->startOnce(lossPauseMillis);
}

void gBoss::endStep() {
    level::EndCount& count = endClock_->count;
    if (!count.pending()) {
        endClock_->stop();
        finish();
        return;
    }
    services::AppService& s = service();
    score_ += 1;
    setClockBar(count.left());
    bonusBanner_->setText(s.getText(QStringLiteral("menu.bonus")) + QStringLiteral(" ") +
                          key(score_));
    scoreValue_->setText(key(score_));
    count.next();
}

void gBoss::finish() {
    if (phase_ == Phase::Finished || phase_ == Phase::Left || phase_ == Phase::Replay)
        return;
    phase_ = Phase::Finished;
    stopAll();
    result_->setVisible(false);
    bonusBanner_->setVisible(false);
    board_->setVisible(false);
    services::AppService& s = service();
    clearBackgrounds();
    addLevelsBackground();
    addBackground(panelPicture_, QRect(0, 0, s.width, s.height));
    update();

    const bool last = boss_->LVL_ID == lastBoss;
    end_ = add(new level::gEnd(s), s.x0 + boss_->GRID_X - 2, s.y0 + boss_->GRID_Y - 2, 512, 700);
    // After the last boss the end screen follows at once; the panel only keeps the books.
    end_->setVisible(!last);
    end_->raise();
    try {
        end_->showBossResult(*boss_, won_ || s.mode == 3, playSeconds(), nullptr, nullptr, score_);
    } catch (const std::exception& e) {
        console::err(QString::fromUtf8(e.what()));
    }
    if (last)
        showTheEnd();
    else
        back_->attachListener(s.actionListener);
}

void gBoss::showTheEnd() {
    // The end screen is opened the way every screen is: a label's action reaches the
    // navigation.
    auto* theEnd =
        add(new items::gLabel(0, service().actionListener, QStringLiteral("THEEND"), QString(),
                              service().font(16), service().darkRed, service().darkRed));
    theEnd->setVisible(false);
    if (items::MouseListener* navigation = service().actionListener)
        navigation->released(items::MouseEvent{theEnd, 0, 0, Qt::LeftButton});
}

void gBoss::toggleHelp() {
    if (!help_->isHidden()) {
        help_->setVisible(false);
        help_->move(2000, 2000);
    } else {
        help_->move(70, service().fullScreen ? 84 : 83);
        help_->setVisible(true);
        help_->raise();
    }
}

void gBoss::entered(const items::MouseEvent& e) {
    service().setMouseState(e, QStringLiteral("on"));
}

void gBoss::exited(const items::MouseEvent& e) {
    service().setMouseState(e, QStringLiteral("off"));
}

void gBoss::clicked(const items::MouseEvent& e) {
    if (qobject_cast<Node*>(e.source))
        service().setMouseState(e, QStringLiteral("on"));
}

void gBoss::pressed(const items::MouseEvent& e) {
    service().setMouseState(e, QStringLiteral("down"));
    if (e.source == helpButton_)
        toggleHelp();
    else
        nodePressed(e.source);
}

bool gBoss::keyPressed(int key) {
    const auto empty = grid_->find(grid_->voidNode());
    if (!empty)
        return false;
    // Array cell [a][b] stands at screen column a, row b.
    int a = empty->first;
    int b = empty->second;
    switch (key) {
    case Qt::Key_Left: ++a; break;  // the piece right of the gap moves left
    case Qt::Key_Right: --a; break;
    case Qt::Key_Up: ++b; break;    // the piece below the gap moves up
    case Qt::Key_Down: --b; break;
    case Qt::Key_Space:
        if (!lastSlid_)
            return false;
        nodePressed(lastSlid_);
        return true;
    default: return false;
    }
    if (a < 0 || b < 0 || a >= Grid::size || b >= Grid::size)
        return false;
    nodePressed(grid_->at(a, b));
    return true;
}

void gBoss::hideEvent(QHideEvent* e) {
    items::gPanel::hideEvent(e);
    // Taken out of the window: a game nobody sees must not go on and store a result.
    if (!e->spontaneous() &&
        (phase_ == Phase::Countdown || phase_ == Phase::Playing || phase_ == Phase::Ending)) {
        stopAll();
        phase_ = Phase::Left;
    }
}

} // namespace boss
