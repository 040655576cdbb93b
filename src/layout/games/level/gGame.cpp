/*
 * Runs the screen of a game around session_, which keeps the play and its time. The constructor
 * builds the labels hidden; completeScreen, which needs session_ to be set, adds the board and
 * begins the session. From then on a press, a release or a cell key takes one path: catchUp hands
 * in the time that has passed, the input acts, checkWin follows and scheduleTick sets the timer
 * for the next event. The timer itself takes the same path without the input. The session answers
 * with calls such as boardShown, ending and finished, and the last of these puts up the result
 * panel.
 */
#include "layout/games/level/gGame.h"

#include "app/GameCatalog.h"
#include "app/PlayerStore.h"
#include "layout/games/level/BoardCursor.h"
#include "layout/games/level/BonusLooks.h"
#include "layout/games/level/gEnd.h"
#include "layout/games/level/gFreeEnd.h"
#include "layout/games/level/gHelp.h"
#include "layout/games/level/gLeave.h"
#include "layout/games/level/gPaused.h"
#include "layout/gui/MouseLooks.h"
#include "layout/items/ClockBar.h"
#include "layout/items/GuideScroll.h"
#include "layout/items/gLabel.h"
#include "rules/freeplay/PuzzleCode.h"
#include "rules/level/gLevel.h"
#include "services/AppService.h"
#include "util/console/Console.h"

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QHideEvent>
#include <QTimer>

#include <limits>

namespace level {
namespace {

// Countdown, result and score banner wait here, hidden, until completeScreen or ending moves them
// in.
const QPoint offScreen{1200, 700}; // plus the layout origin

QString key(int n) {
    return QString::number(n);
}

// A step of the game from the event loop: a failure is reported, never thrown into Qt.
template <class F> void guarded(F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        // The caller carries on after the failed step: finished, for one, still gives Back its
        // listener when the result panel threw.
        console::err(QString::fromUtf8(e.what()));
    }
}

} // namespace

gGame::gGame(services::AppService& service, GameSetup setup, bool review)
    : items::gPanel(service), setup_(std::move(setup)), random_(service.seed()) {
    services::AppService& s = service;
    // A reference, so the values set below land in setup_.session itself.
    play::SessionSetup& rules = setup_.session;
    // A speed of zero or less means 1000 ms a tick.
    rules.tickMillis = s.speed > 0 ? s.speed : 1000;
    rules.review = review;
    const app::Player player = app::PlayerStore::current(s);
    // A review has no clock, whatever the player's switch says.
    rules.timed = !review && player.switches.timed;
    rules.mode = s.mode;
    // Set before addFirstTimeOverlay runs below, which reads hintsOn and hintsManualPending.
    hintsOn = player.hints;
    hintsManualPending = !player.hintsExplained;
    clocksOn = player.clocks;
    multiOn = player.multi;

    playMusic();

    addLevelsBackground();
    addBackground(QStringLiteral("panel"), QRect(0, 0, s.width, s.height));

    help_ = add(new gHelp(setup_.helpMode, s, nullptr, setup_.helpTexts));
    // The help panel pauses the game while it is open.
    help_->onClose([this] { resume(); });
    addFirstTimeOverlay();

    const auto banner = s.images.getIcon(QStringLiteral("bonus2"));
    countdown_ = add(new items::gLabel(banner, QString(), s.font(24), s.darkRed, s.darkRed),
                     s.x0 + offScreen.x(), s.y0 + offScreen.y(), 250, setup_.countdownHeight);
    countdown_->setVisible(false);
    // Built with the text of a loss; ending replaces it after a win.
    result_ = add(new items::gLabel(s.images.getIcon(QStringLiteral("bonus1")),
                                    s.getText(QStringLiteral("menu.fail")), s.font(24), s.darkRed,
                                    s.darkRed),
                  s.x0 + offScreen.x(), s.y0 + offScreen.y(), 250, 100);
    result_->setVisible(false);
    // The end's count-up: what the clock has left goes into the score, shown as it grows.
    scoreBanner_ = add(new items::gLabel(banner, scoreText(0), s.font(24), s.darkRed, s.darkRed),
                       s.x0 + offScreen.x(), s.y0 + offScreen.y(), 250, 100);
    scoreBanner_->setVisible(false);

    pausedCard_ = add(new gPaused(s, [this] { resume(); }));
    pausedCard_->setVisible(false);

    ticker_ = new QTimer(this);
    // Fires once per start, since the wait differs from event to event; tick has to call
    // scheduleTick to keep the time going.
    ticker_->setSingleShot(true);
    ticker_->setTimerType(Qt::PreciseTimer);
    connect(ticker_, &QTimer::timeout, this, &gGame::tick);
}

// The 0 ms timer fires when control is back in the event loop. With this as its context it is
// dropped if the screen is destroyed first. unsuspend calls it as well, to return to this game's
// track.
void gGame::playMusic() {
    // Opening a track takes longer than building the screen: the music follows as soon
    // as the screen is up.
    QTimer::singleShot(0, this, [this] {
        guarded([this] { app().sound.switchMusic(QStringLiteral("S"), setup_.music); });
    });
}

gGame::~gGame() {
    // The session may still report while the widgets go: it reports to nobody.
    if (session_)
        session_->setListener(nullptr);
}

// Fills in what the catalogue knows of the game; the level, the actions and the place of the end
// panel are left for levelGame to add.
GameSetup GameSetup::of(freeplay::Game game) {
    const app::GameDescriptor* d = app::GameCatalog::of(game);
    if (!d)
        throw std::logic_error("a game the catalogue does not describe");
    GameSetup s;
    s.session.gameNumber = d->campaignNumber();
    s.titleId = d->titleId;
    s.music = d->music;
    s.helpMode = d->helpPage;
    return s;
}

// Works on its own copy of base and returns it. A level with requestedId 12 gets the back action
// LEVEL_12. If the board is not free and the catalogue has no game for the number, resetAction
// stays as base had it.
GameSetup gGame::levelGame(GameSetup base, const gLevel& level) {
    base.levelNumber = level.number;
    base.backAction =
        level.free ? QStringLiteral("FREEPLAY") : QStringLiteral("LEVEL_") + key(level.requestedId);
    // A free board is dealt again; a level's game opens from its chest again.
    if (level.free)
        base.resetAction = QStringLiteral("FREEGAME");
    else if (const app::GameDescriptor* game =
                 app::GameCatalog::ofCampaignNumber(base.session.gameNumber))
        base.resetAction = game->chestAction();
    base.endPanel = QPoint(level.gridX, level.gridY);
    base.free = level.free;
    return base;
}

// The states are kept under the game number as text, with "1" for a win; a game without an entry
// counts as not won.
bool gGame::wonBefore(const gLevel& level, int gameNumber) {
    return level.gameStates.value(key(gameNumber)) == QLatin1String("1");
}

void gGame::showLevelResult(gEnd& end, const InfoColumn& info, const gLevel& level) {
    end.showGameResult(info.scoreCaption, info.score, info.award, gameNumber(), level,
                       session_->reportedWin(), playSeconds(), info.totals.time, info.totals.score,
                       score());
}

void gGame::addFirstTimeOverlay() {
    services::AppService& s = app();
    const bool fs = s.fullScreen;
    // At most one of the two overlays appears, and the hints come first. Their parts are collected
    // in firstTime_ so that finished can hide them with the board.
    if (setup_.hintOverlay && hintsOn && hintsManualPending) {
        addOverlayBase(QStringLiteral("help8"));
        const auto arrow = s.images.getIcon(QStringLiteral("point_left"));
        for (int y : {230, 286, 332})
            firstTime_.push_back(add(new items::gLabel(arrow), fs ? 951 : 950, y, 36, 35));
        if (setup_.recordsHintManual) {
            // Marks the hints as explained in the player's store. A failure here is reported and
            // the overlay still stands, as its parts are already added.
            guarded([&] { app::PlayerStore::explainedHints(s); });
        }
    } else if (setup_.beginnerOverlay && !app::PlayerStore::current(s).progress.anyGameWon() &&
               s.mode != play::Mode::MapDesign) {
        addOverlayBase(QStringLiteral("help5"));
        const auto arrow = s.images.getIcon(QStringLiteral("point_right"));
        // These point at the round buttons of addButtons: restart has the same 724 or 696 there,
        // and HELP the same 650 in a window. An arrow from 929 is 36 wide and ends at 965, 4 short
        // of the buttons at 969. Move both places together.
        for (int y : {fs ? 678 : 650, fs ? 724 : 696})
            firstTime_.push_back(add(new items::gLabel(arrow), fs ? 931 : 929, y, 36, 35));
    }
}

void gGame::addOverlayBase(const QString& textId) {
    services::AppService& s = app();
    // Gives bird0_ or bird1_. The draw advances random_, so what is drawn from it later differs
    // between a game with an overlay and one without.
    const QString bird = QStringLiteral("bird") +
                         key(std::uniform_int_distribution<int>(0, 1)(random_)) +
                         QStringLiteral("_");
    for (QWidget* part : items::GuideScroll::add(*this, {s.x0 + 330, s.y0 - 49}, bird,
                                                 s.getText(textId), 1, s.font(14), s.darkRed))
        firstTime_.push_back(part);
}

// Call once session_ is set. info_ is filled before the session begins, because scoreChanged
// writes to its score label. The board and the round buttons stay hidden until boardShown. A
// review shows its board at once and returns before begin, so it gets no countdown, no ticks and
// no buttons.
void gGame::completeScreen(QWidget* board, const QRect& bounds) {
    addButtons();
    info_ = addInfoColumn();
    board_ = add(board, bounds.x(), bounds.y(), bounds.width(), bounds.height());
    board_->setVisible(false);
    if (session_->timed())
        addTimeDisplay();

    if (session_->review()) {
        board_->setVisible(true);
        return;
    }
    services::AppService& s = app();
    countdown_->move(s.x0 + 510, s.y0 + setup_.countdownY);
    countdown_->setVisible(true);
    // Time counts from here, so building the screen costs the player nothing. Without real game
    // time handedUpTo_ stays empty, and the session moves on through advance.
    if (s.realGameTime)
        handedUpTo_ = s.monotonicMillis();
    session_->begin();
    scheduleTick();
}

void gGame::addButtons() {
    services::AppService& s = app();
    const bool fs = s.fullScreen;
    const int x = fs ? 971 : 969;
    const int helpY = fs ? setup_.helpButtonFullScreenY : 650;
    // Each button starts hidden; boardShown reveals them when the countdown lets the board appear.
    // HELP and the play buttons report to this screen, restart to the application's listener.
    const auto round = [&](const QString& picture, gui::MouseListener* listener,
                           const QString& action, int y) {
        auto* button =
            add(new items::gLabel(false, -1, s.images.getIcon(picture),
                                  s.images.getIcon(picture + QStringLiteral("_")), listener, action,
                                  QString(), s.font(16), s.darkRed, s.red),
                x, y, 36, 35);
        button->setVisible(false);
        return button;
    };
    helpButton_ = round(QStringLiteral("help"), this, QStringLiteral("HELP"), helpY);
    helpButton_->setSpokenName(QStringLiteral("menu.help"));
    reset_ = round(QStringLiteral("reset"), s.actionListener, setup_.resetAction, fs ? 724 : 696);
    reset_->setSpokenName(QStringLiteral("lbl.restart"));
    // The buttons that act on the board in play stand above HELP, one over the other.
    int y = helpY;
    // Each call goes 46 up from the last: with HELP at 650, redo stands at 604, undo at 558 and
    // preview at 512. Without undo, preview takes 604. What the setup does not ask for is not
    // made, so users of these pointers test them.
    const auto playButton = [&](const QString& picture, const QString& action,
                                const QString& nameId) {
        y -= 46;
        items::gLabel* button = round(picture, this, action, y);
        button->setSpokenName(nameId);
        return button;
    };
    if (setup_.undoes) {
        redo_ =
            playButton(QStringLiteral("redo"), QStringLiteral("REDO"), QStringLiteral("menu.redo"));
        undo_ =
            playButton(QStringLiteral("undo"), QStringLiteral("UNDO"), QStringLiteral("menu.undo"));
    }
    if (setup_.previews)
        preview_ = playButton(QStringLiteral("preview"), QStringLiteral("PREVIEW"),
                              QStringLiteral("menu.preview"));
}

void gGame::showButtons(bool shown) {
    helpButton_->setVisible(shown);
    reset_->setVisible(shown);
    showPlayButtons(shown);
}

void gGame::showPlayButtons(bool shown) {
    for (items::gLabel* button : {undo_, redo_, preview_})
        if (button)
            button->setVisible(shown);
    // A hidden button may not get the release that ends a preview, so the preview is closed along
    // with it.
    if (!shown)
        showPreview(false);
}

gGame::InfoColumn gGame::addInfoColumn() {
    services::AppService& s = app();
    const int x0 = s.x0;
    const int y0 = s.y0;
    const int centred = Qt::AlignHCenter;
    InfoColumn column;
    column.award = add(new items::gLabel(s.images.getIcon(QStringLiteral("aw_none"))), x0 + 190,
                       y0 + 150, 100, 100);
    // Its square from y0 + 150 to y0 + 250 overlaps the score caption and the score, so it stays
    // hidden during play.
    column.award->setVisible(false);
    addHeading();
    column.scoreCaption = add(new items::gLabel(centred, s.getText(QStringLiteral("menu.score")),
                                                s.font(20), s.darkRed, s.darkRed),
                              x0 + 125, y0 + 162, 230, 37);
    column.score = add(new items::gLabel(centred, services::AppService::formatNumber(score()),
                                         s.font(20), s.red, s.red),
                       x0 + 125, y0 + 187, 230, 37);
    add(new items::gLabel(centred, app::PlayerStore::current(s).name, s.font(22), s.red, s.red),
        x0 + 113, y0 + 334, 230, 50);
    column.totals = items::TotalsColumn::add(*this, items::TotalsColumn::leftPanel(s.red));
    column.back = add(new items::gLabel(false, -1, s.images.getIcon(QStringLiteral("btn_")),
                                        s.images.getIcon(QStringLiteral("btn")), s.actionListener,
                                        setup_.backAction, s.getText(QStringLiteral("menu.back3")),
                                        s.font(16), s.darkRed, s.red),
                      x0 + 135, y0 + 530, 190, 45);
    return column;
}

void gGame::addHeading() {
    services::AppService& s = app();
    const int centred = Qt::AlignHCenter;
    // A level by its number, its game by name: "1 - 2" read as a range.
    // The day's puzzle says so, above the code that brings it back another day.
    const bool ofDay = setup_.free && setup_.free->isOfDay(QDate::currentDate());
    // levelNumber counts from zero: 0 is shown as level 1.
    const QString caption =
        setup_.free ? s.getText(ofDay ? QStringLiteral("free.day") : QStringLiteral("free.title"))
                    : s.getText(QStringLiteral("menu.level")) + QLatin1Char(' ') +
                          key(setup_.levelNumber + 1);
    add(new items::gLabel(centred, caption, s.font(22), s.darkRed, s.darkRed), s.x0 + 125,
        s.y0 + 83, 230, 50);
    if (!setup_.free) {
        add(new items::gLabel(centred, s.getText(setup_.titleId), s.font(22), s.red, s.red),
            s.x0 + 125, s.y0 + 108, 230, 50);
        return;
    }
    // The code can be passed on: a press puts it on the clipboard.
    code_ = add(new items::gLabel(centred, this, QStringLiteral("COPYCODE"),
                                  freeplay::PuzzleCode::encode(*setup_.free), s.font(20), s.red,
                                  s.darkRed),
                s.x0 + 125, s.y0 + 110, 230, 40);
    code_->setSpokenName(QStringLiteral("free.copy"), code_->text());
    // Starts as the invitation to copy; copyCode changes it to the confirmation.
    copied_ = add(new items::gLabel(centred, s.getText(QStringLiteral("free.copy")), s.font(14),
                                    s.darkRed, s.darkRed),
                  s.x0 + 125, s.y0 + 140, 230, 26);
}

// code_ and copied_ are made for a free board alone, so this may run only there; handlePress
// ensures it by comparing the source with code_.
void gGame::copyCode() {
    QGuiApplication::clipboard()->setText(code_->text());
    copied_->setText(app().getText(QStringLiteral("free.copied")));
}

void gGame::addTimeDisplay() {
    services::AppService& s = app();
    clockBar_ = add(new items::gLabel(s.images.getIcon(QStringLiteral("clock"))), s.x0 + 385,
                    s.y0 + 587, items::ClockBar::length, 30);
    // Added after the bar, so that it is stacked above it. Both are made for a timed game alone,
    // which is why clockChanged and finished test for null.
    clockFrame_ = add(new items::gLabel(s.images.getIcon(QStringLiteral("timeoverlay"))),
                      s.x0 + 338, s.y0 + 522, 575, 105);
}

void gGame::addPlayfield(const QString& skin) {
    services::AppService& s = app();
    // skin is captured by value: the function keeps its own copy and does not depend on the
    // caller's string.
    addBackground([&s, skin] { return s.images.getSkinIcon(skin, QStringLiteral("bgp")); },
                  QRect(s.x0 + 286, s.y0 - 54, 700, 700));
}

// The back is shifted and not enlarged: a board at (100, 100), 500 x 500, gets a back at (98, 98)
// of the same size.
void gGame::addBoardBack(const QString& skin, const QRect& board) {
    services::AppService& s = app();
    addBackground([&s, skin] { return s.images.getSkinIcon(skin, QStringLiteral("bgb")); },
                  board.translated(-2, -2));
}

// ---- Time ---------------------------------------------------------------------------

void gGame::handIn(int millis) {
    // Advancing may run several of the session's reports before it returns, up to the end of the
    // game, so callers should not rely on the state they saw before.
    guarded([&] { session_->advance(millis); });
}

// Takes the time from its caller instead of the clock, and so works without real game time.
void gGame::advance(int millis) {
    handIn(millis);
    scheduleTick();
}

void gGame::tick() {
    catchUp();
    scheduleTick();
}

int gGame::tickDue() const {
    return ticker_->isActive() ? ticker_->remainingTime() : -1;
}

// Hands in the time measured by the clock, not the wait the timer was set for: a tick due after
// 1000 ms that comes after 1030 hands in 1030. Input handlers call this before they act, so a
// clock that has run out ends the game before a late move counts. Before completeScreen has
// started the time, it does nothing.
void gGame::catchUp() {
    if (!app().realGameTime || !handedUpTo_)
        return;
    const qint64 now = app().monotonicMillis();
    if (now > *handedUpTo_) {
        const qint64 step = now - *handedUpTo_;
        // Moved on before the time is handed in: if a report of the session leads back here, the
        // same span is not counted twice.
        handedUpTo_ = now;
        // The session takes an int. A longer span, over some 24 days, is cut to the largest int
        // and the rest is dropped.
        handIn(static_cast<int>(std::min<qint64>(step, std::numeric_limits<int>::max())));
    }
}

void gGame::scheduleTick() {
    if (!app().realGameTime)
        return;
    // A negative answer means no event is coming. Otherwise start replaces a wait that is still
    // running, so calling this after each input leaves a single deadline.
    const int due = session_->millisToNextEvent();
    if (due < 0)
        ticker_->stop();
    else
        ticker_->start(due);
}

// ---- What the session tells ---------------------------------------------------------

void gGame::countdownShows(int step) {
    services::AppService& s = app();
    // Step 0 shows the game's title; another step, such as 3, shows the text info.rsg3.
    countdown_->setText(step == 0 ? s.getText(setup_.titleId)
                                  : s.getText(QStringLiteral("info.rsg") + key(step)));
}

void gGame::boardShown() {
    board_->setVisible(true);
    showButtons(true);
}

void gGame::playStarted() {
    services::AppService& s = app();
    countdown_->move(s.x0 + offScreen.x(), s.y0 + offScreen.y());
    countdown_->setVisible(false);
}

void gGame::scoreChanged(int score) {
    info_.score->setText(services::AppService::formatNumber(score));
    // While the game is ending the score grows with the time left, and the banner has to follow
    // the column.
    if (phase() == Phase::Ending)
        scoreBanner_->setText(scoreText(score));
}

QString gGame::scoreText(int score) const {
    return app().getText(QStringLiteral("menu.score")) + QLatin1Char(' ') +
           services::AppService::formatNumber(score);
}

void gGame::clockChanged(float ticksLeft) {
    if (!clockBar_)
        return;
    services::AppService& s = app();
    // The left edge stays put and the width follows the share of timeLimit that is left.
    clockBar_->setGeometry(s.x0 + 380, s.y0 + 587,
                           items::ClockBar::width(ticksLeft, setup_.session.timeLimit), 30);
}

void gGame::bonusCollected(play::Bonus bonus) {
    // An empty name means the bonus has no sound. A sound that fails to play is reported and the
    // game goes on.
    const QString sound = BonusLooks::sound(bonus);
    if (!sound.isEmpty())
        guarded([&] { app().sound.play(QStringLiteral("E"), sound); });
}

void gGame::ending(bool won, bool byPlayer) {
    services::AppService& s = app();
    // A game can end before its countdown does (test mode).
    playStarted();
    result_->move(s.x0 + 507, s.y0 + 156);
    scoreBanner_->move(s.x0 + 507, s.y0 + 247);
    result_->setVisible(true);
    scoreBanner_->setText(scoreText(score()));
    scoreBanner_->setVisible(true);
    if (byPlayer) {
        // Back does not react from here until finished attaches the listener again, so it cannot
        // take the player away during the count-up.
        info_.back->detachListener();
        // Takes HELP and restart away too. When the player did not end the game, only the play
        // buttons go, in the call below.
        showButtons(false);
    }
    // The board shows the solution now: nothing is left to take back, press or preview.
    showPlayButtons(false);
    if (cursor_)
        cursor_->hide();
    if (won) {
        result_->setText(s.getText(QStringLiteral("menu.victory")));
        result_->setTextColor(s.red);
    }
    endingLooks(won);
}

void gGame::finished() {
    ticker_->stop();
    result_->setVisible(false);
    scoreBanner_->setVisible(false);
    board_->setVisible(false);
    // What served the game in play goes with the board: its buttons, its clock and the
    // first-time pointers at them. The result panel says where to go on.
    showButtons(false);
    for (QWidget* w : firstTime_)
        w->setVisible(false);
    for (QWidget* w : {static_cast<QWidget*>(clockBar_), static_cast<QWidget*>(clockFrame_)})
        if (w)
            w->setVisible(false);
    finishedLooks();
    services::AppService& s = app();
    // The playfield and the board's back go too, so the backgrounds the end needs are added anew.
    clearBackgrounds();
    addLevelsBackground();
    // The frame without the level screen's note, which would peek out behind the result.
    addBackground(QStringLiteral("panel_end"), QRect(0, 0, s.width, s.height));
    update();

    // endPanel is the grid's corner relative to the layout origin. With the origin at (0, 0) and a
    // grid at (300, 60) the panel stands at (298, 58).
    const QPoint at(s.x0 + setup_.endPanel.x() - 2, s.y0 + setup_.endPanel.y() - 2);
    if (setup_.free) {
        // The panel stores the game in its constructor, so the construction itself has to be
        // guarded. If it throws, freeEnd_ is not assigned, and Back still works afterwards.
        guarded([&] {
            freeEnd_ =
                add(new gFreeEnd(s, *setup_.free, session_->reportedWin(), playSeconds(), score()),
                    at.x(), at.y(), 512, 700);
            freeEnd_->raise();
        });
        info_.back->attachListener(s.actionListener);
        return;
    }
    // Unlike the free panel, this one stores nothing until showResult asks it to, so the guard is
    // around that call.
    end_ = add(new gEnd(s), at.x(), at.y(), 512, 700);
    // The end panel and its popups are what the player looks at now.
    end_->raise();
    guarded([&] { showResult(*end_, info_); });
    info_.back->attachListener(s.actionListener);
}

// ---- The player's presses -----------------------------------------------------------

void gGame::showHelp(bool shown) {
    // Moves the panel and leaves pausing to toggleHelp: resume calls this to close the help, and
    // must not be called back from here.
    if (!shown) {
        help_->setVisible(false);
        help_->move(2000, 2000);
    } else {
        help_->move(70, app().fullScreen ? 84 : 83);
        help_->setVisible(true);
        help_->raise();
    }
}

void gGame::toggleHelp() {
    const bool open = help_->isHidden();
    // Shown before the pause, so that pauseChanged finds the help open and raises it above the
    // paused card.
    showHelp(open);
    if (open)
        pause();
    else
        resume();
}

// ---- Pause ---------------------------------------------------------------------------

void gGame::pause() {
    showPreview(false);
    // The time up to the pause is still the game's.
    catchUp();
    session_->pause();
    scheduleTick();
}

void gGame::resume() {
    if (!help_->isHidden())
        showHelp(false);
    // In a game that is not paused, closing the help is all there is to do. Going on would move
    // handedUpTo_ forward and lose time that was played.
    if (!session_->paused())
        return;
    // The time the game stood still is not handed in.
    if (handedUpTo_)
        handedUpTo_ = app().monotonicMillis();
    // After a pause at 10 s and a return at 70 s, handedUpTo_ is now at 70 s, and the next catchUp
    // counts from there.
    session_->resume();
    scheduleTick();
}

void gGame::pauseChanged(bool paused) {
    if (paused) {
        // A pause can fall in the countdown, when the board is still hidden; resuming must not
        // reveal it early.
        boardShownBeforePause_ = !board_->isHidden();
        board_->setVisible(false);
        const QRect area = board_->geometry();
        // Centred on the board, whose geometry holds while it is hidden: a card 300 wide over a
        // board 500 wide starts 100 in.
        pausedCard_->move(area.x() + (area.width() - gPaused::width) / 2,
                          area.y() + (area.height() - gPaused::height) / 2);
        pausedCard_->setVisible(true);
        pausedCard_->raise();
        if (!help_->isHidden())
            help_->raise();
    } else {
        pausedCard_->setVisible(false);
        // leave_ stays null until the player first asks to leave.
        if (leave_)
            leave_->setVisible(false);
        board_->setVisible(boardShownBeforePause_);
    }
}

bool gGame::askToLeave() {
    // A second Escape takes the question back and the game goes on.
    if (leave_ && !leave_->isHidden()) {
        resume();
        return true;
    }
    // After the end Escape is the cards' and the back button's.
    if (!session_->inPlay())
        return false;
    if (!session_->paused())
        pause();
    // Made when first asked: most games are never left this way.
    if (!leave_)
        leave_ = add(new gLeave(app(), setup_.backAction, [this] { resume(); }));
    // In the paused card's place over the hidden board.
    const QRect area = board_->geometry();
    // Has to follow the pause above, because pauseChanged puts this card up.
    pausedCard_->setVisible(false);
    leave_->move(area.x() + (area.width() - gLeave::width) / 2,
                 area.y() + (area.height() - gLeave::height) / 2);
    leave_->setVisible(true);
    leave_->raise();
    return true;
}

bool gGame::keyPressed(int key) {
    if (key == Qt::Key_Escape)
        return askToLeave();
    const int ctrl = Qt::ControlModifier;
    // undo_ exists only if the setup undoes, so that test comes first. A hidden button means
    // nothing can be taken back now, and the keys follow it.
    if (setup_.undoes && !undo_->isHidden()) {
        if (key == (ctrl | Qt::Key_Z)) {
            step(false);
            return true;
        }
        if (key == (ctrl | Qt::ShiftModifier | Qt::Key_Z) || key == (ctrl | Qt::Key_Y)) {
            step(true);
            return true;
        }
    }
    if (key == Qt::Key_Tab && setup_.previews) {
        // Only a board in play has a picture to look through to.
        if (!board_->isHidden() && session_->takesMoves())
            showPreview(true);
        // Tab counts as used even when there is no picture to show.
        return true;
    }
    if (cursorKey(key))
        return true;
    if (key != Qt::Key_P && key != Qt::Key_Pause)
        return false;
    if (session_->paused())
        resume();
    else
        pause();
    return true;
}

// Ends the preview whatever state the board is in, since the game may have paused or ended while
// Tab was held.
bool gGame::keyReleased(int key) {
    if (key != Qt::Key_Tab || !setup_.previews)
        return false;
    showPreview(false);
    return true;
}

void gGame::addCursor(std::vector<QWidget*> cells) {
    // Without cells cursor_ stays null, and the keys for the cells are passed on unused.
    if (cells.empty())
        return;
    // Read before the move below, after which cells can no longer be relied on.
    QWidget* board = cells.front()->parentWidget();
    cursor_ = new BoardCursor(std::move(cells), board);
}

bool gGame::cursorKey(int key) {
    // Keys reach the cells the player can see, as clicks do.
    if (!cursor_ || board_->isHidden() || !session_->takesMoves())
        return false;
    // step takes rows first, then columns: Up is (-1, 0) and Left is (0, -1).
    switch (key) {
    case Qt::Key_Left:
        cursor_->step(0, -1);
        return true;
    case Qt::Key_Right:
        cursor_->step(0, 1);
        return true;
    case Qt::Key_Up:
        cursor_->step(-1, 0);
        return true;
    case Qt::Key_Down:
        cursor_->step(1, 0);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        pressAtCursor(Qt::LeftButton);
        return true;
    case Qt::Key_Backspace:
        pressAtCursor(Qt::RightButton);
        return true;
    default:
        return false;
    }
}

// The keyboard's counterpart of pressed, with the same order: time first, then the cell, the win
// and the next tick.
void gGame::pressAtCursor(Qt::MouseButton button) {
    cursor_->reveal();
    catchUp();
    pressCell(cursor_->cell(), button);
    checkWin();
    scheduleTick();
}

void gGame::step(bool forward) {
    // A clock that has run out since the last tick ends the game before the board is changed.
    catchUp();
    if (forward)
        redo();
    else
        undo();
    checkWin();
    scheduleTick();
}

// Coming back does not resume the game; the player does that.
void gGame::windowLeft() {
    pause();
}

// Call this before the screen is taken out of the window: suspended_ tells hideEvent that the game
// will return, and without it the session would be left for good.
void gGame::suspend() {
    pause();
    showHelp(false);
    suspended_ = true;
}

// The game itself stays paused until resume is called.
void gGame::unsuspend() {
    suspended_ = false;
    playMusic();
}

bool gGame::handlePress(const gui::MouseEvent& e) {
    // code_ is null in a level game, so a press without a source must not be taken for it. The
    // same holds below for undo, redo and preview.
    if (e.source && e.source == code_) {
        copyCode();
        return true;
    }
    if (e.source == helpButton_) {
        toggleHelp();
        return true;
    }
    if (e.source && (e.source == undo_ || e.source == redo_)) {
        e.source == undo_ ? undo() : redo();
        return true;
    }
    if (e.source && e.source == preview_) {
        // The preview lasts as long as the button is held; released ends it.
        showPreview(true);
        return true;
    }
    return false;
}

void gGame::showLooks(const gui::MouseEvent& e, const QString& state) {
    // In a game without hover looks, only sources marked cursorOnly change their state.
    if (setup_.hoverLooks || (e.source && e.source->property("cursorOnly").toBool()))
        gui::setMouseState(app(), e, state);
}

void gGame::entered(const gui::MouseEvent& e) {
    showLooks(e, QStringLiteral("on"));
}

void gGame::exited(const gui::MouseEvent& e) {
    showLooks(e, QStringLiteral("off"));
}

void gGame::pressed(const gui::MouseEvent& e) {
    showLooks(e, QStringLiteral("down"));
    // Keeps the keyboard's cursor with the mouse, so the keys go on from the cell pressed last.
    if (cursor_)
        cursor_->follow(e.source);
    catchUp();
    handlePress(e);
    checkWin();
    scheduleTick();
}

void gGame::released(const gui::MouseEvent& e) {
    // Done first, so the preview is closed even if the time handed in next ends the game.
    if (e.source && e.source == preview_)
        showPreview(false);
    catchUp();
    handleRelease(e);
    checkWin();
    scheduleTick();
}

void gGame::hideEvent(QHideEvent* e) {
    items::gPanel::hideEvent(e);
    // Taken out of the window: a game nobody sees must not go on and store a result.
    if (!e->spontaneous() && session_ && !suspended_) {
        // A spontaneous hide comes from the window system, as when the window is minimised, and
        // does not lead here. session_ may still be null if the screen was never completed.
        session_->leave();
        ticker_->stop();
    }
}

} // namespace level
