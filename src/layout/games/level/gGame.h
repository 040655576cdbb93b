#pragma once

#include "layout/gui/KeyTarget.h"
#include "layout/gui/MouseListener.h"
#include "layout/gui/WindowAware.h"
#include "layout/items/TotalsColumn.h"
#include "layout/items/gPanel.h"
#include "rules/freeplay/Puzzle.h"
#include "rules/play/PlaySession.h"
#include "rules/play/SessionListener.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>
#include <random>
#include <vector>

class QTimer;

namespace items {
class gLabel;
}

namespace level {

class BoardCursor;
class gEnd;
class gFreeEnd;
class gHelp;
class gLevel;
class gLeave;
class gPaused;

// What tells one game screen from another inside the shared frame.
struct GameSetup {
    // The rules' part; the frame fills in the tick, timed play and the mode.
    play::SessionSetup session;
    int levelNumber = 0; // the level's NBR; the column shows it from 1
    QString titleId;     // shown before the countdown's first step
    QString music;
    int helpMode = 2;
    QString helpTexts; // the help panel's texts, when not its tutorial page's
    QString backAction;
    QString resetAction; // the game's own action: a fresh game
    QPoint endPanel;     // where the result goes, before the layout origin
    // The first-time overlays: about hints (binary and pipes), and for beginners.
    bool hintOverlay = true;
    bool recordsHintManual = false; // showing the hint overlay counts as having read it
    bool beginnerOverlay = true;
    // Whether the listener gives the HELP and hint buttons hover looks.
    bool hoverLooks = true;
    int helpButtonFullScreenY = 678;
    // The player's moves can be taken back: UNDO and REDO above HELP.
    bool undoes = false;
    // Tab or a button held shows the finished board over the one in play.
    bool previews = false;
    int countdownY = 200; // the countdown banner, before the layout origin
    int countdownHeight = 100;
    // A board of free play: its code in the column, its own end and no campaign result.
    std::optional<freeplay::Puzzle> free;

    // What the catalogue says of the game: its number, title, music and help.
    static GameSetup of(freeplay::Game game);
};

// The frame every game screen is built on, the boss's included: the information
// column, the countdown banner, the clock bar, the end banners and the hand-over to
// the level-end panel. The rules of the game live in its session; the frame shows
// what the session tells it and hands it the player's presses and the time that
// passes, through one timer that wakes when the session has something due.
//
// A game builds its session and board between the constructor of this class and
// completeScreen().
class gGame : public items::gPanel,
              public gui::KeyTarget,
              public gui::WindowAware,
              protected gui::MouseListener,
              protected play::SessionListener {
    Q_OBJECT
public:
    using Phase = play::Phase;
    ~gGame() override;

    // Time has passed (tests and tools hand it in themselves).
    void advance(int millis);
    // What the screen's timer does when it fires: hands the session the time that passed
    // on the service's clock, and waits for the session's next event.
    void tick();
    // Milliseconds until the screen's timer fires; -1 when it waits for nothing.
    int tickDue() const;

    // The game's time stands still under a card that covers the board.
    void pause();
    // Plays on (and puts the help panel away if it is open).
    void resume();
    bool paused() const { return session_->paused(); }
    gPaused* pausedCard() const { return pausedCard_; }
    // Null until Escape first asks.
    gLeave* leaveQuestion() const { return leave_; }

    // Put aside while the player reads more help: paused, and hidden without being left.
    void suspend();
    // Back from the help: the game shows again, still paused, with its own music.
    void unsuspend();
    bool suspended() const { return suspended_; }

    // P and the Pause key pause and play on; Escape in play pauses and asks whether to
    // leave, and again plays on; Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo.
    // On a board with a cursor, the arrows move it, Enter and Space press its cell as the
    // left button does and Backspace as the right one.
    bool keyPressed(int key) override;
    // Letting go of Tab ends the preview.
    bool keyReleased(int key) override;
    // Minimised or left for another window: the game pauses.
    void windowLeft() override;
    // The game's own test of the board; on a solved board it ends the game.
    virtual void checkWin() = 0;

    const play::PlaySession& session() const { return *session_; }
    // The rules beneath the screen; what is done to them shows on the screen.
    play::PlaySession& session() { return *session_; }
    Phase phase() const { return session_->phase(); }
    int score() const { return session_->score(); }
    bool victory() const { return session_->victory(); }
    bool reviewMode() const { return session_->review(); }
    int gameNumber() const { return setup_.session.gameNumber; }
    long long playSeconds() const { return session_->playSeconds(); }
    bool isTicking() const { return session_->clockRunning(); }
    gEnd* endPanel() const { return end_; }
    gFreeEnd* freeEndPanel() const { return freeEnd_; }
    // The free board's code in the column; a press copies it. Null in the campaign.
    items::gLabel* codeLabel() const { return code_; }
    gHelp* helpPanel() const { return help_; }
    QWidget* board() const { return board_; }
    items::gLabel* countdownBanner() const { return countdown_; }
    items::gLabel* resultBanner() const { return result_; }
    items::gLabel* scoreBanner() const { return scoreBanner_; }
    items::gLabel* scoreValue() const { return info_.score; }
    items::gLabel* clockBar() const { return clockBar_; }
    items::gLabel* backButton() const { return info_.back; }
    items::gLabel* helpButton() const { return helpButton_; }
    items::gLabel* resetButton() const { return reset_; }
    items::gLabel* undoButton() const { return undo_; }
    items::gLabel* redoButton() const { return redo_; }
    items::gLabel* previewButton() const { return preview_; }
    BoardCursor* cursor() const { return cursor_; }

protected:
    // review: the game was won before and is only looked at.
    gGame(services::AppService& service, GameSetup setup, bool review);

    // The rules' setup for this screen's session, complete.
    const play::SessionSetup& sessionSetup() const { return setup_.session; }
    // A game of a level: its number, its way back and its place for the result.
    static GameSetup levelGame(GameSetup base, const gLevel& level);
    // The level's state says the game was won before.
    static bool wonBefore(const gLevel& level, int gameNumber);
    const GameSetup& setup() const { return setup_; }
    // Takes the session this screen shows; the screen listens to it from now on.
    template <class S> S& adopt(std::unique_ptr<S> session) {
        S& kept = *session;
        session_ = std::move(session);
        session_->setListener(this);
        return kept;
    }
    // Adds the board (hidden until the countdown shows it) and the rest of the frame,
    // then shows the review or starts the countdown.
    void completeScreen(QWidget* board, const QRect& bounds);

    services::AppService& app() const { return service(); }
    std::mt19937& random() { return random_; }
    // Brings the session up to now before the player's press reaches it, and looks for
    // its next timed event afterwards.
    void catchUp();
    void scheduleTick();

    // What the column on the left shows: the labels the frame and the result use.
    struct InfoColumn {
        items::gLabel* scoreCaption = nullptr;
        items::gLabel* score = nullptr;
        items::gLabel* award = nullptr;
        items::gLabel* back = nullptr;
        items::TotalsColumn::Values totals{nullptr, nullptr};
    };
    // The level games' column; the boss has its own.
    virtual InfoColumn addInfoColumn();
    // The world's playfield behind the board, and the back of a board of square tiles
    // around its bounds; painted until the game finishes.
    void addPlayfield(const QString& skin);
    void addBoardBack(const QString& skin, const QRect& board);
    // Hands the finished game to the result panel.
    virtual void showResult(gEnd& end, const InfoColumn& info) = 0;
    // The result of a level game (not a boss).
    void showLevelResult(gEnd& end, const InfoColumn& info, const gLevel& level);
    // A press on one of the screen's own buttons or the board; true when handled.
    virtual bool handlePress(const gui::MouseEvent& e);
    virtual void handleRelease(const gui::MouseEvent&) {}
    // The keyboard's cursor over the board's cells (row by row, already placed).
    void addCursor(std::vector<QWidget*> cells);
    // A press of the cursor's keys on a cell, as the mouse button would press it.
    virtual void pressCell(int, Qt::MouseButton) {}
    // Shows or hides the finished board over the one in play (games that preview).
    virtual void showPreview(bool) {}
    // Takes the player's latest move back, or makes it again (games that undo).
    virtual void undo() {}
    virtual void redo() {}
    // The end sequence's looks on the board, once the session has shown its end.
    virtual void endingLooks(bool) {}
    // The board's widgets are done with: the game is over.
    virtual void finishedLooks() {}

    // What the session tells the screen.
    void countdownShows(int step) override;
    void pauseChanged(bool paused) override;
    void boardShown() override;
    void playStarted() override;
    void scoreChanged(int score) override;
    void clockChanged(float ticksLeft) override;
    void bonusCollected(play::Bonus bonus) override;
    void ending(bool won, bool byPlayer) override;
    void finished() override;

    void entered(const gui::MouseEvent& e) override;
    void exited(const gui::MouseEvent& e) override;
    void pressed(const gui::MouseEvent& e) override;
    void released(const gui::MouseEvent& e) override;

    void hideEvent(QHideEvent* e) override;

    // Profile switches read when the screen is built.
    bool hintsOn = false;
    bool hintsManualPending = false;
    bool clocksOn = false;
    bool multiOn = false;

private:
    void addFirstTimeOverlay();
    void addOverlayBase(const QString& textId);
    void addButtons();
    void showButtons(bool shown);
    void showPlayButtons(bool shown);
    // A move taken back or made again, as a press would be handled.
    void step(bool forward);
    bool cursorKey(int key);
    // Escape: pauses and asks, or with the question up plays on. False after the end.
    bool askToLeave();
    void pressAtCursor(Qt::MouseButton button);
    void addTimeDisplay();
    // The column's heading: the level and game, or free play and the board's code.
    void addHeading();
    void copyCode();
    void toggleHelp();
    void showHelp(bool shown);
    void showLooks(const gui::MouseEvent& e, const QString& state);
    void handIn(int millis);
    void playMusic();
    QString scoreText(int score) const;

    GameSetup setup_;
    std::mt19937 random_;
    std::unique_ptr<play::PlaySession> session_;
    QTimer* ticker_ = nullptr;
    std::optional<qint64> handedUpTo_; // the clock's reading last handed to the session

    InfoColumn info_;
    gHelp* help_ = nullptr;
    QWidget* board_ = nullptr;
    gEnd* end_ = nullptr;
    gFreeEnd* freeEnd_ = nullptr;
    items::gLabel* code_ = nullptr;
    items::gLabel* copied_ = nullptr; // says how to copy the code, then that it is copied
    items::gLabel* countdown_ = nullptr;
    items::gLabel* result_ = nullptr;
    items::gLabel* scoreBanner_ = nullptr;
    items::gLabel* helpButton_ = nullptr;
    items::gLabel* reset_ = nullptr;
    items::gLabel* undo_ = nullptr;
    items::gLabel* redo_ = nullptr;
    items::gLabel* preview_ = nullptr;
    items::gLabel* clockBar_ = nullptr;
    items::gLabel* clockFrame_ = nullptr;
    std::vector<QWidget*> firstTime_; // the beginners' and the hints' overlays
    gPaused* pausedCard_ = nullptr;
    gLeave* leave_ = nullptr;
    BoardCursor* cursor_ = nullptr;
    bool boardShownBeforePause_ = false;
    bool suspended_ = false;
};

} // namespace level
