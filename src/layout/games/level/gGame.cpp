#include "layout/games/level/gGame.h"

#include "layout/games/level/EndCount.h"
#include "layout/games/level/TickTimer.h"
#include "layout/games/level/gEnd.h"
#include "layout/games/level/gHelp.h"
#include "layout/games/level/gLevel.h"
#include "layout/items/TotalsColumn.h"
#include "layout/items/gLabel.h"
#include "layout/items/gTextZone.h"
#include "services/AppService.h"
#include "util/console/Console.h"

#include <QHideEvent>
#include <QTimer>

namespace level {
namespace {

const QPoint offScreen{1200, 700}; // plus the layout origin
constexpr int endStepMillis = 10;
constexpr int lossPauseMillis = 2000;

QString key(int n) { return QString::number(n); }

} // namespace

// The countdown before play: the title, then "info.rsg1" .. "info.rsg4", one a tick.
class gGame::ReadySetGo : public TickTimer {
public:
    explicit ReadySetGo(gGame& game)
        : TickTimer(game, [&game](int firing) { game.countdownStep(firing); }) {}
};

// The time limit: one tick off the clock a tick; at 0 the game is lost.
class gGame::Clock : public TickTimer {
public:
    explicit Clock(gGame& game) : TickTimer(game, [&game](int) { game.clockStep(); }) {}
};

// The end of the game: a won timed game counts its time left up into the score,
// 100 points a second; a lost one shows its banner for two seconds.
class gGame::EndClock : public TickTimer {
public:
    EndClock(gGame& game, float ticksLeft, bool counts)
        : TickTimer(game, [&game](int) { game.endStep(); }), count(ticksLeft, counts) {}
    EndCount count;
};

gGame::gGame(services::AppService& service, std::shared_ptr<gLevel> level,
             const GameSetup& setup)
    : items::gPanel(service), level_(std::move(level)), setup_(setup),
      tick_(service.speed > 0 ? service.speed : 1000), random_(std::random_device{}()),
      clock_(setup.timeLimit) {
    services::AppService& s = service;
    reviewMode_ = level_->gameStates.value(key(setup_.gameNumber)) == QLatin1String("1");
    timed_ = reviewMode_ ? 0 : s.getProfileInt(QStringLiteral("timed"));
    hintsOn = s.getProfileInt(QStringLiteral("hints")) == 1;
    hintsManualPending = s.profile.value(QStringLiteral("hints_man")) == QLatin1String("N");
    clocksOn = s.getProfileInt(QStringLiteral("clocks")) == 1;
    multiOn = s.getProfileInt(QStringLiteral("multi")) == 1;
    disturbOn = level_->number > 50;
    if (reviewMode_)
        phase_ = Phase::Review;

    // Opening a track takes longer than building the screen: the music follows as soon
    // as the screen is up.
    QTimer::singleShot(0, this, [this] {
        guarded([this] { app().sound.switchMusic(QStringLiteral("S"), setup_.music); });
    });

    addLevelsBackground();
    panelPicture_ = service.images.getIcon(QStringLiteral("panel"));
    addBackground(panelPicture_, QRect(0, 0, service.width, service.height));

    help_ = add(new gHelp(setup_.helpMode, service));
    addFirstTimeOverlay();

    const int x0 = s.x0;
    const int y0 = s.y0;
    const auto banner = s.images.getIcon(QStringLiteral("bonus2"));
    countdown_ = add(new items::gLabel(banner, QString(), s.font(24), s.darkRed, s.darkRed),
                     x0 + offScreen.x(), y0 + offScreen.y(), 250, 100);
    countdown_->setVisible(false);
    result_ = add(new items::gLabel(s.images.getIcon(QStringLiteral("bonus1")),
                                    s.getText(QStringLiteral("menu.fail")), s.font(24), s.darkRed,
                                    s.darkRed),
                  x0 + offScreen.x(), y0 + offScreen.y(), 250, 100);
    result_->setVisible(false);
    bonusBanner_ = add(new items::gLabel(banner,
                                         s.getText(QStringLiteral("menu.bonus")) +
                                             QStringLiteral(" 0"),
                                         s.font(24), s.darkRed, s.darkRed),
                       x0 + offScreen.x(), y0 + offScreen.y(), 250, 100);
    bonusBanner_->setVisible(false);
}

gGame::~gGame() = default;

void gGame::addFirstTimeOverlay() {
    services::AppService& s = app();
    const bool fs = s.fullScreen;
    if (setup_.hintOverlay && hintsOn && hintsManualPending) {
        addOverlayBase(QStringLiteral("help8"));
        const auto arrow = s.images.getIcon(QStringLiteral("point_left"));
        for (int y : {230, 286, 332})
            add(new items::gLabel(arrow), fs ? 951 : 950, y, 36, 35);
        if (setup_.recordsHintManual) {
            try {
                s.dao->setHintsManualSeen(s.getProfileInt(QStringLiteral("id")));
                // The next game reads the loaded profile, not the database.
                s.profile.insert(QStringLiteral("hints_man"), QStringLiteral("Y"));
            } catch (const std::exception& e) {
                console::err(QString::fromUtf8(e.what()));
            }
        }
    } else if (!s.profile.value(QStringLiteral("prc")).contains(QLatin1Char('1')) && s.mode != 2) {
        addOverlayBase(QStringLiteral("help5"));
        const auto arrow = s.images.getIcon(QStringLiteral("point_right"));
        add(new items::gLabel(arrow), fs ? 931 : 929, fs ? 678 : 650, 36, 35);
        add(new items::gLabel(arrow), fs ? 931 : 929, fs ? 724 : 696, 36, 35);
    }
}

void gGame::addOverlayBase(const QString& textId) {
    services::AppService& s = app();
    const QString bird = QStringLiteral("bird") +
                         key(std::uniform_int_distribution<int>(0, 1)(random_)) +
                         QStringLiteral("_");
    add(new items::gLabel(s.images.getCharIcon(bird)), s.x0 + 358, s.y0 - 34, 50, 50);
    add(new items::gTextZone(1, 500, 60, s.getText(textId), s.font(14), s.darkRed), s.x0 + 415,
        s.y0 - 41, 500, 60);
    add(new items::gLabel(s.images.getIcon(QStringLiteral("info2"))), s.x0 + 330, s.y0 - 49, 600,
        86);
}

void gGame::completeScreen(QWidget* board, const QRect& bounds) {
    services::AppService& s = app();
    const int x0 = s.x0;
    const int y0 = s.y0;

    award_ = add(new items::gLabel(s.images.getIcon(QStringLiteral("aw_none"))), x0 + 190,
                 y0 + 150, 100, 100);
    award_->setVisible(false);

    const bool fs = s.fullScreen;
    helpButton_ = add(new items::gLabel(false, -1, s.images.getIcon(QStringLiteral("help")),
                                        s.images.getIcon(QStringLiteral("help_")), this,
                                        QStringLiteral("HELP"), QString(), s.font(16), s.darkRed,
                                        s.red),
                      fs ? 971 : 969, fs ? setup_.helpButtonFullScreenY : 650, 36, 35);
    helpButton_->setVisible(false);
    reset_ = add(new items::gLabel(false, -1, s.images.getIcon(QStringLiteral("reset")),
                                   s.images.getIcon(QStringLiteral("reset_")), s.actionListener,
                                   QStringLiteral("CHEST_") + key(setup_.gameNumber), QString(),
                                   s.font(16), s.darkRed, s.red),
                 fs ? 971 : 969, fs ? 724 : 696, 36, 35);
    reset_->setVisible(false);

    addInfoColumn();

    board_ = add(board, bounds.x(), bounds.y(), bounds.width(), bounds.height());
    board_->setVisible(false);

    if (timed_ == 1)
        addTimeDisplay();

    if (reviewMode_) {
        showBoard();
        return;
    }
    countdown_->move(x0 + 510, y0 + 200);
    countdown_->setText(s.getText(setup_.titleId));
    countdown_->setVisible(true);
    readySetGo_ = std::make_unique<ReadySetGo>(*this);
    readySetGo_->start(tick_);
}

void gGame::addInfoColumn() {
    services::AppService& s = app();
    const int x0 = s.x0;
    const int y0 = s.y0;
    const int centred = Qt::AlignHCenter;
    add(new items::gLabel(centred, s.getText(QStringLiteral("menu.level")), s.font(22), s.darkRed,
                          s.darkRed),
        x0 + 125, y0 + 83, 230, 50);
    add(new items::gLabel(centred,
                          key(level_->number + 1) + QStringLiteral(" - ") + key(setup_.gameNumber),
                          s.font(22), s.red, s.red),
        x0 + 125, y0 + 108, 230, 50);
    scoreCaption_ = add(new items::gLabel(centred, s.getText(QStringLiteral("menu.score")),
                                          s.font(20), s.darkRed, s.darkRed),
                        x0 + 125, y0 + 162, 230, 37);
    scoreValue_ = add(new items::gLabel(centred, QStringLiteral("0"), s.font(20), s.red, s.red),
                      x0 + 125, y0 + 187, 230, 37);
    add(new items::gLabel(centred, s.profile.value(QStringLiteral("name")), s.font(22), s.red,
                          s.red),
        x0 + 113, y0 + 334, 230, 50);
    items::TotalsColumn::add(*this, items::TotalsColumn::leftPanel(s.red));
    back_ = add(new items::gLabel(false, -1, s.images.getIcon(QStringLiteral("btn_")),
                                  s.images.getIcon(QStringLiteral("btn")), s.actionListener,
                                  QStringLiteral("LEVEL_") + key(level_->requestedId),
                                  s.getText(QStringLiteral("menu.back3")), s.font(16), s.darkRed,
                                  s.red),
                x0 + 135, y0 + 530, 190, 45);
}

void gGame::addTimeDisplay() {
    services::AppService& s = app();
    clockBar_ = add(new items::gLabel(s.images.getIcon(QStringLiteral("clock"))), s.x0 + 385,
                    s.y0 + 587, GameClock::barLength, 30);
    add(new items::gLabel(s.images.getIcon(QStringLiteral("timeoverlay"))), s.x0 + 338,
        s.y0 + 522, 575, 105);
}

void gGame::addPlayfield(const QString& skin) {
    services::AppService& s = app();
    addBackground(s.images.getSkinIcon(skin, QStringLiteral("bgp")),
                  QRect(s.x0 + 286, s.y0 - 54, 700, 700));
}

void gGame::addBoardBack(const QString& skin, const QRect& board) {
    addBackground(app().images.getSkinIcon(skin, QStringLiteral("bgb")), board.translated(-2, -2));
}

void gGame::showBoard() {
    if (board_)
        board_->setVisible(true);
}

void gGame::countdownStep(int n) {
    services::AppService& s = app();
    countdown_->setText(s.getText(QStringLiteral("info.rsg") + key(n)));
    if (n == 3) {
        showBoard();
        boardShown();
        helpButton_->setVisible(true);
        reset_->setVisible(true);
    } else if (n == 4) {
        start();
        countdown_->move(s.x0 + offScreen.x(), s.y0 + offScreen.y());
        countdown_->setVisible(false);
        readySetGo_->stop();
    }
}

void gGame::start() {
    if (phase_ == Phase::Countdown)
        phase_ = Phase::Playing;
    if (app().mode == 0) {
        gameClock_ = std::make_unique<Clock>(*this);
        if (timed_ == 1)
            gameClock_->start(tick_);
        started();
    }
    stopwatch_.start();
    stopwatchRunning_ = true;
}

bool gGame::isTicking() const { return gameClock_ && gameClock_->running(); }

void gGame::clockStep() {
    if (clock_.tick()) {
        gameClock_->stop();
        endGame(false, false);
    } else {
        setClockBar(clock_.left());
    }
}

void gGame::addScore(int points) {
    score_ += points;
    scoreValue_->setText(key(score_));
}

void gGame::addTime() {
    if (clock_.addBonus())
        setClockBar(clock_.left());
}

void gGame::setClockBar(float ticksLeft) {
    if (!clockBar_)
        return;
    services::AppService& s = app();
    clockBar_->setGeometry(s.x0 + 380, s.y0 + 587, GameClock::barWidth(ticksLeft, clock_.total()),
                           30);
}

void gGame::stopAll() {
    if (stopwatchRunning_) {
        stopwatch_.stop();
        stopwatchRunning_ = false;
    }
    if (readySetGo_)
        readySetGo_->stop();
    if (gameClock_)
        gameClock_->stop();
    if (endClock_)
        endClock_->stop();
    stopped();
}

void gGame::endGame(bool won, bool byPlayer) {
    if (phase_ == Phase::Ending || phase_ == Phase::Finished || phase_ == Phase::Left ||
        phase_ == Phase::Review)
        return;
    phase_ = Phase::Ending;
    victory_ = won;
    endClock_ = std::make_unique<EndClock>(*this, clock_.left(), won && timed_ == 1);
    stopAll();
    showSolution();

    services::AppService& s = app();
    result_->move(s.x0 + 507, s.y0 + 156);
    bonusBanner_->move(s.x0 + 507, s.y0 + 247);
    result_->setVisible(true);
    bonusBanner_->setVisible(true);
    if (byPlayer) {
        back_->detachListener();
        helpButton_->setVisible(false);
        reset_->setVisible(false);
    }
    if (won) {
        result_->setText(s.getText(QStringLiteral("menu.victory")));
        result_->setTextColor(s.red);
    }
    if (won)
        endClock_->start(endStepMillis);
    else
        endClock_->startOnce(lossPauseMillis);
}

void gGame::endStep() {
    EndCount& count = endClock_->count;
    if (!count.pending()) {
        endClock_->stop();
        finish();
        return;
    }
    services::AppService& s = app();
    score_ += 1;
    setClockBar(count.left());
    bonusBanner_->setText(s.getText(QStringLiteral("menu.bonus")) + QStringLiteral(" ") +
                          key(score_));
    scoreValue_->setText(key(score_));
    count.next();
}

void gGame::finish() {
    if (phase_ == Phase::Finished || phase_ == Phase::Left)
        return;
    phase_ = Phase::Finished;
    stopAll();
    result_->setVisible(false);
    bonusBanner_->setVisible(false);
    if (board_)
        board_->setVisible(false);
    finished();
    services::AppService& s = app();
    clearBackgrounds();
    addLevelsBackground();
    addBackground(panelPicture_, QRect(0, 0, s.width, s.height));

    end_ = add(new gEnd(s), s.x0 + level_->gridX - 2, s.y0 + level_->gridY - 2, 512, 700);
    // The end panel and its popups are what the player looks at now.
    end_->raise();
    try {
        end_->showGameResult(scoreCaption_, scoreValue_, award_, setup_.gameNumber, *level_,
                             victory_ || s.mode == 3, playSeconds(), nullptr, nullptr, score_);
    } catch (const std::exception& e) {
        console::err(QString::fromUtf8(e.what()));
    }
    back_->attachListener(s.actionListener);
}

void gGame::toggleHelp() {
    if (!help_->isHidden()) {
        help_->setVisible(false);
        help_->move(2000, 2000);
    } else {
        help_->move(70, app().fullScreen ? 84 : 83);
        help_->setVisible(true);
        help_->raise();
    }
}

bool gGame::handlePress(const items::MouseEvent& e) {
    if (e.source == helpButton_) {
        toggleHelp();
        return true;
    }
    return false;
}

void gGame::showLooks(const items::MouseEvent& e, const QString& state) {
    if (setup_.hoverLooks || (e.source && e.source->property("cursorOnly").toBool()))
        app().setMouseState(e, state);
}

void gGame::entered(const items::MouseEvent& e) { showLooks(e, QStringLiteral("on")); }

void gGame::exited(const items::MouseEvent& e) { showLooks(e, QStringLiteral("off")); }

void gGame::pressed(const items::MouseEvent& e) {
    showLooks(e, QStringLiteral("down"));
    handlePress(e);
    checkWin();
}

void gGame::released(const items::MouseEvent& e) {
    handleRelease(e);
    checkWin();
}

void gGame::hideEvent(QHideEvent* e) {
    items::gPanel::hideEvent(e);
    // Taken out of the window: a game nobody sees must not go on and store a result.
    if (!e->spontaneous() && phase_ != Phase::Finished && phase_ != Phase::Review) {
        stopAll();
        phase_ = Phase::Left;
    }
}

} // namespace level
