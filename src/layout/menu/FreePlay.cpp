/*
 * Lets the player pick a game, size, difficulty and picture, makes the board on a worker thread
 * and opens it. The picks live in choice_: a press reaches act, which changes them and calls
 * showChoice to bring labels, marks and the navigator's remembered choice into line. New, daily
 * and coded puzzles all meet in play, which starts the worker. When it has finished, boardMade
 * stores the level in the navigator and releases a hidden label to the navigation. While
 * shuffling() holds, presses and codes start nothing new.
 */
#include "layout/menu/FreePlay.h"

#include "app/GameCatalog.h"
#include "app/Navigator.h"
#include "app/PlayerStore.h"
#include "layout/ScreenFactory.h"
#include "layout/games/boss/board/PictureCut.h"
#include "layout/gui/MouseLooks.h"
#include "layout/items/gLabel.h"
#include "layout/items/gTextFld.h"
#include "layout/items/gTextZone.h"
#include "layout/menu/Controls.h"
#include "rules/freeplay/PuzzleCode.h"
#include "rules/level/FreeLevel.h"
#include "services/AppService.h"
#include "util/console/Console.h"

#include <QDate>
#include <QPainter>
#include <QThread>
#include <QTimer>

#include <cstdlib>

namespace menu {
namespace {

layout::ScreenRegistration reg("FreePlay", [](const layout::ScreenArgs& a) -> QWidget* {
    // The navigator is needed because it keeps the last choice and receives the finished level.
    // The action FREE_ANOTHER opens the screen and starts a board at once.
    if (!a.service || !a.navigator) {
        console::err(QStringLiteral("FreePlay needs the navigation"));
        return nullptr;
    }
    return new FreePlay(*a.service, *a.navigator, a.action == QLatin1String("FREE_ANOTHER"));
});

using freeplay::Difficulty;
using freeplay::Game;
using freeplay::Puzzle;

constexpr int kGamesY = 182; // the first game's entry
constexpr int kGameStep = 40;

// The sizes below the last game, the sliding picture's worlds below the sizes.
int sizeRowY() {
    // Follows the length of the catalog, so another game pushes the rows below it down: with 5
    // games the sizes stand at 182 + 200 + 44 = 426 and the pictures at 524.
    return kGamesY + kGameStep * static_cast<int>(app::GameCatalog::all().size()) + 44;
}
int pictureRowY() {
    return sizeRowY() + 98;
}
constexpr int kPictureSide = 42;
constexpr int kDifficultyRowY = 150;
constexpr int kFrameMillis = 16;

const char* const kDifficultyIds[] = {"free.easy", "free.normal", "free.hard"};

// The line that says what a graded board asks of the player; empty for a game whose
// boards are not graded by their reasoning.
QString asksId(Game game, Difficulty difficulty) {
    const char* const levels[] = {"easy", "normal", "hard"};
    const char* name = game == Game::Binary ? "binary" : game == Game::Pipes ? "pipes" : nullptr;
    if (name == nullptr)
        return {};
    // Binary on hard gives "free.asks.binary.hard". The difficulty serves as an index, so it has
    // to lie within 0 to 2.
    return QStringLiteral("free.asks.%1.%2")
        .arg(QLatin1String(name), QLatin1String(levels[static_cast<int>(difficulty)]));
}

QString sizeText(int size) {
    return QStringLiteral("%1\u00d7%1").arg(size);
}

// A game without a rules entry counts as one without difficulties.
bool hasDifficulties(Game game) {
    const freeplay::GameRules* rules = freeplay::GameRules::of(game);
    return rules && rules->difficulties;
}

} // namespace

FreePlay::FreePlay(services::AppService& s, app::Navigator& navigator, bool startAtOnce)
    : gPanel(s), navigator_(navigator) {
    // The navigator's copy outlives this screen, so a returning player finds the last picks;
    // without one a default Puzzle is the start.
    choice_ = navigator_.freeChoice.value_or(Puzzle{});
    // The last choice may be another player's.
    if (!pictureOpen(choice_.picture))
        choice_.picture = 1;
    Controls::paintMenuBackground(*this);
    Controls::addTitle(*this, QStringLiteral("free.title"));
    // The builders have to run before showChoice, which moves the marks and sets the labels they
    // create. play calls showChoice too, so an immediate start comes last.
    addGames();
    addSizes();
    addDifficulties();
    addPictures();
    addWays();
    // This label is never shown: it exists as the event source named FREEGAME that boardMade hands
    // to the navigation.
    go_ = add(new items::gLabel(Qt::AlignHCenter, s.actionListener, QStringLiteral("FREEGAME"),
                                QString(), s.font(16), s.red, s.red),
              0, 0, 1, 1);
    go_->setVisible(false);
    add(Controls::button(s, s.actionListener, QStringLiteral("MAIN"),
                         s.getText(QStringLiteral("menu.back"))),
        s.x0 + 440, s.y0 + 575, 190, 45);
    showChoice();
    if (startAtOnce) {
        // Only the seed is new; game, size, difficulty and picture stay as last chosen.
        Puzzle next = choice_;
        next.seed = s.seed();
        play(next);
    }
}

// The thread object is a child of this screen, and Qt does not allow a QThread to be destroyed
// while it runs.
FreePlay::~FreePlay() {
    // The worker writes into a board this screen shares; it finishes within moments.
    if (worker_)
        worker_->wait();
}

// Finds a control by its present action name, or gives null. The size labels are renamed by
// showChoice, so the answer for a SIZE_ name depends on the chosen game.
items::gLabel* FreePlay::control(const QString& action) const {
    for (items::gLabel* label : controls_)
        if (label->objectName() == action)
            return label;
    return nullptr;
}

void FreePlay::addGames() {
    services::AppService& s = service();
    add(Controls::caption(s.getText(QStringLiteral("free.game")), s.font(16), s.darkRed),
        s.x0 + 266, s.y0 + 150, 250, 30);
    gameMark_ = add(Controls::picture(s, QStringLiteral("point_right")), 0, 0, 36, 35);
    int y = kGamesY;
    for (const app::GameDescriptor& g : app::GameCatalog::all()) {
        // The action carries the game's enum value as a number, which act turns back into a Game.
        controls_.push_back(
            add(Controls::entry(s, this, QStringLiteral("GAME_%1").arg(static_cast<int>(g.id)),
                                s.getText(g.titleId)),
                s.x0 + 306, s.y0 + y, 200, 37));
        y += kGameStep;
    }
    add(Controls::caption(s.getText(QStringLiteral("free.size")), s.font(16), s.darkRed),
        s.x0 + 266, s.y0 + sizeRowY() - 34, 250, 30);
}

void FreePlay::addSizes() {
    services::AppService& s = service();
    sizeMark_ = add(Controls::picture(s, QStringLiteral("point_top")), 0, 0, 36, 35);
    // One label per place in the row; each game shows its own sizes in them.
    for (int i = 0; i < 5; ++i) {
        // Name and text stay empty until showChoice fills them in. The row has five places, so a
        // sixth size of a game would not be shown.
        auto* label = add(new items::gLabel(Qt::AlignHCenter, this, QString(), QString(),
                                            s.font(16), s.red, s.darkRed),
                          s.x0 + 266 + 50 * i, s.y0 + sizeRowY(), 50, 30);
        sizeLabels_.push_back(label);
        controls_.push_back(label);
    }
}

void FreePlay::addDifficulties() {
    services::AppService& s = service();
    difficultyCaption_ =
        add(Controls::caption(s.getText(QStringLiteral("free.difficulty")), s.font(16), s.darkRed),
            s.x0 + 545, s.y0 + kDifficultyRowY - 34, 250, 30);
    difficultyMark_ = add(Controls::picture(s, QStringLiteral("point_top")), 0, 0, 36, 35);
    for (int i = 0; i < 3; ++i) {
        // The loop index is the enum value of the difficulty, so the texts in kDifficultyIds have
        // to keep the order of the enumeration.
        auto* label =
            add(new items::gLabel(Qt::AlignHCenter, this, QStringLiteral("DIFF_%1").arg(i),
                                  s.getText(QString::fromLatin1(kDifficultyIds[i])), s.font(16),
                                  s.red, s.darkRed),
                s.x0 + 535 + 92 * i, s.y0 + kDifficultyRowY, 92, 30);
        difficultyLabels_.push_back(label);
        controls_.push_back(label);
    }
    // Under the mark of the chosen difficulty.
    asks_ = add(Controls::caption(QString(), s.font(13), s.darkRed), s.x0 + 525,
                s.y0 + kDifficultyRowY + 62, 296, 22);
}

// World 1 is open to everyone, a later one once its boss is beaten. Numbers outside 1 to
// Puzzle::pictures are refused before the progress is asked, which matters for numbers that come
// from a typed code.
bool FreePlay::pictureOpen(int world) const {
    return world == 1 || (world > 1 && world <= Puzzle::pictures &&
                          app::PlayerStore::current(service()).progress.bossBeaten(world));
}

void FreePlay::addPictures() {
    services::AppService& s = service();
    pictureCaption_ =
        add(Controls::caption(s.getText(QStringLiteral("free.picture")), s.font(16), s.darkRed),
            s.x0 + 266, s.y0 + pictureRowY() - 34, 250, 30);
    // The whole picture of each world the player may slide, five to a row.
    int place = 0;
    for (int world = 1; world <= Puzzle::pictures; ++world) {
        // Skipped worlds do not advance place, so the row closes up: with worlds 1 and 3 open, 3
        // stands at 320, right beside 1 at 270. The sixth open world starts a second row 50 lower.
        if (!pictureOpen(world))
            continue;
        const std::vector<QPixmap> whole =
            boss::cutPicture(s.images, QStringLiteral("elem%1").arg(world), 1, kPictureSide);
        // If the cut yields nothing the label gets an empty icon, yet keeps its place and can
        // still be chosen.
        auto* label = add(new items::gLabel(QStringLiteral("PICT_%1").arg(world), this,
                                            whole.empty() ? items::gLabel::Icon()
                                                          : items::gLabel::Icon(whole.front())),
                          s.x0 + 270 + 50 * (place % 5), s.y0 + pictureRowY() + 50 * (place / 5),
                          kPictureSide, kPictureSide);
        label->setSpokenName(QStringLiteral("free.picture"), QString::number(world));
        pictureLabels_.push_back(label);
        controls_.push_back(label);
        ++place;
    }
}

void FreePlay::addWays() {
    services::AppService& s = service();
    // Adds one button of the right page at the given height and lists it in controls_, so that
    // control can find it.
    const auto way = [&](const char* action, const char* textId, int y) {
        controls_.push_back(add(Controls::button(s, this, QString::fromLatin1(action),
                                                 s.getText(QString::fromLatin1(textId))),
                                s.x0 + 575, s.y0 + y, 190, 45));
    };
    way("NEW", "free.new", 236);
    way("DAY", "free.day", 283);
    add(Controls::caption(s.getText(QStringLiteral("free.code")), s.font(16), s.darkRed),
        s.x0 + 545, s.y0 + 330, 250, 30);
    field_ = add(new items::gTextFld(20, QString(), s.font(18), s.darkRed), s.x0 + 575, s.y0 + 362,
                 190, 30);
    // Return in the field does the same as the CODE button. It does not pass through act, which is
    // why playCode checks shuffling() itself.
    connect(field_, &QLineEdit::returnPressed, this, [this] { playCode(); });
    way("CODE", "free.playcode", 400);
    message_ = add(new items::gTextZone(Qt::AlignHCenter, 250, 56, QString(), s.font(14), s.red),
                   s.x0 + 545, s.y0 + 448, 250, 56);
    cue_ = add(Controls::caption(s.getText(QStringLiteral("free.shuffling")), s.font(16), s.red),
               s.x0 + 545, s.y0 + 508, 250, 30);
    // Stays hidden until the timer in play finds a board still in the making.
    cue_->setVisible(false);
}

void FreePlay::showChoice() {
    services::AppService& s = service();
    int row = 0;
    for (const app::GameDescriptor& g : app::GameCatalog::all()) {
        if (g.id == choice_.game)
            gameMark_->move(s.x0 + 268, s.y0 + kGamesY + 1 + kGameStep * row);
        ++row;
    }
    const std::vector<int> sizes = Puzzle::sizes(choice_.game);
    for (size_t i = 0; i < sizeLabels_.size(); ++i) {
        items::gLabel* label = sizeLabels_[i];
        // A game with three sizes uses the first three places and hides the rest.
        label->setVisible(i < sizes.size());
        if (i >= sizes.size())
            continue;
        label->setObjectName(QStringLiteral("SIZE_%1").arg(sizes[i]));
        label->setText(sizeText(sizes[i]));
        // The mark moves only on a match, so the chosen size has to be one of the game's own;
        // choose sees to that when the game changes.
        if (sizes[i] == choice_.size)
            sizeMark_->move(label->x() + 7, label->y() + 28);
    }
    const bool levels = hasDifficulties(choice_.game);
    difficultyCaption_->setVisible(levels);
    difficultyMark_->setVisible(levels);
    for (size_t i = 0; i < difficultyLabels_.size(); ++i) {
        difficultyLabels_[i]->setVisible(levels);
        // The mark follows the difficulty even while hidden, so it is in place when a game with
        // difficulties is picked next.
        if (static_cast<int>(i) == static_cast<int>(choice_.difficulty))
            difficultyMark_->move(difficultyLabels_[i]->x() + 28, difficultyLabels_[i]->y() + 28);
    }
    const QString asks = levels ? asksId(choice_.game, choice_.difficulty) : QString();
    asks_->setVisible(!asks.isEmpty());
    if (!asks.isEmpty())
        asks_->setText(s.getText(asks));
    const bool sliding = choice_.game == Game::Sliding;
    pictureCaption_->setVisible(sliding);
    for (items::gLabel* label : pictureLabels_)
        label->setVisible(sliding);
    // Saved on each refresh and not on leaving, so the choice is kept whichever way the screen is
    // left.
    navigator_.freeChoice = choice_;
    update(); // the frame round the chosen picture
}

// Changes the game and fits the other picks to it. The game has to offer at least one size. On a
// tie the earlier size stays: coming from 7 to a game with 6 and 8, the distance is 1 both times
// and 6 is kept.
void FreePlay::choose(Game game) {
    if (game == choice_.game)
        return;
    const std::vector<int> sizes = Puzzle::sizes(game);
    choice_.game = game;
    // The size nearest the one picked before.
    int best = sizes.front();
    for (const int size : sizes)
        if (std::abs(size - choice_.size) < std::abs(best - choice_.size))
            best = size;
    choice_.size = best;
    // Clears a difficulty left over from the previous game, so it does not go into a puzzle that
    // has none.
    if (!hasDifficulties(game))
        choice_.difficulty = Difficulty::Normal;
    // Has to come last: for the sliding picture the size settles the difficulty, over whatever was
    // set before.
    fitDifficulty();
}

// In the sliding picture the size is the difficulty, counted from the easy size. If that were 3,
// size 4 would give 1 and size 5 would give 2, so its sizes have to rise in steps of one.
void FreePlay::fitDifficulty() {
    if (choice_.game == Game::Sliding)
        choice_.difficulty =
            static_cast<Difficulty>(choice_.size - Puzzle::slidingSize(Difficulty::Easy));
}

void FreePlay::act(const QString& action) {
    if (shuffling())
        return;
    // A new press takes away the last message, such as a refused code.
    message_->setText(QString());
    // The four prefixes are all five characters long, so mid(5) leaves the number: SIZE_8 gives 8.
    // Picks fall through to showChoice at the end; the branches that start a board return early,
    // because play refreshes the screen itself.
    if (action.startsWith(QLatin1String("GAME_"))) {
        choose(static_cast<Game>(action.mid(5).toInt()));
    } else if (action.startsWith(QLatin1String("SIZE_"))) {
        choice_.size = action.mid(5).toInt();
        fitDifficulty();
    } else if (action.startsWith(QLatin1String("PICT_"))) {
        choice_.picture = action.mid(5).toInt();
    } else if (action.startsWith(QLatin1String("DIFF_"))) {
        choice_.difficulty = static_cast<Difficulty>(action.mid(5).toInt());
    } else if (action == QLatin1String("NEW")) {
        Puzzle next = choice_;
        next.seed = service().seed();
        play(next);
        return;
    } else if (action == QLatin1String("DAY")) {
        // No seed is drawn here: the puzzle is made from the date and the current picks.
        play(Puzzle::ofDay(QDate::currentDate(), choice_.game, choice_.size, choice_.difficulty,
                           choice_.picture));
        return;
    } else if (action == QLatin1String("CODE")) {
        playCode();
        return;
    }
    showChoice();
}

void FreePlay::playCode() {
    if (shuffling())
        return;
    // The result holds either a refusal or a puzzle, so the puzzle may be taken out only after the
    // refusal branch has returned. Each refusal leaves the current choice as it was.
    const auto read = freeplay::PuzzleCode::decode(field_->text());
    if (const auto* refusal = std::get_if<freeplay::PuzzleCode::Refusal>(&read)) {
        message_->setText(service().getText(freeplay::PuzzleCode::messageId(*refusal)));
        return;
    }
    const Puzzle puzzle = std::get<Puzzle>(read);
    // A code can be well formed and still name a game that is not in the catalog.
    if (!app::GameCatalog::of(puzzle.game)) {
        message_->setText(service().getText(QStringLiteral("free.code.game")));
        return;
    }
    // A picture is won in the campaign: a shared code does not give it away.
    if (puzzle.game == Game::Sliding && !pictureOpen(puzzle.picture)) {
        message_->setText(
            service().getText(QStringLiteral("free.code.picture")).arg(puzzle.picture));
        return;
    }
    message_->setText(QString());
    play(puzzle);
}

void FreePlay::play(const Puzzle& puzzle) {
    // The puzzle becomes the current choice, so a typed code moves the marks too and sets what is
    // played on the next "another". The seed is not taken over.
    choice_.game = puzzle.game;
    choice_.size = puzzle.size;
    choice_.difficulty = puzzle.difficulty;
    choice_.picture = puzzle.picture;
    showChoice();
    // The game's frame is the next screen: its board pictures decode while the board is made.
    const QString skin = QStringLiteral("skins/reactor%1/").arg(level::FreeLevel::world(puzzle));
    for (const char* name : {"bgp", "bgb"})
        service().images.prepare(skin + QLatin1String(name) + QStringLiteral(".png"));
    // The worker holds its own reference to this box and its own copy of the puzzle, so it does
    // not touch the screen's members. A fresh box for each board also means no earlier result can
    // be mistaken for this one.
    made_ = std::make_shared<std::optional<freeplay::FreshBoard>>();
    worker_ = QThread::create([made = made_, puzzle] {
        // An exception leaving the thread's function would end the whole program. Caught here, it
        // leaves the box empty, which boardMade takes as failure.
        try {
            *made = freeplay::FreshBoard::make(puzzle);
        } catch (const std::exception& e) {
            console::err(QStringLiteral("no free play board: ") + QString::fromUtf8(e.what()));
        }
    });
    worker_->setParent(this);
    // Connected before the start, so even a board made at once is reported. The screen lives in
    // another thread than the one that finishes, so Qt queues the call and boardMade runs on the
    // screen's thread.
    connect(worker_, &QThread::finished, this, &FreePlay::boardMade);
    worker_->start();
    // A board made within a frame goes straight to its game, with no cue at all.
    QTimer::singleShot(kFrameMillis, this, [this] { cue_->setVisible(shuffling()); });
}

void FreePlay::boardMade() {
    worker_->deleteLater();
    // Cleared so that the destructor does not wait on an object already handed over for deletion.
    worker_ = nullptr;
    cue_->setVisible(false);
    // The first star opens the shared box, and what is tested is whether the worker put a board in
    // it. On failure the screen stays open and another puzzle can be tried.
    if (!*made_) {
        message_->setText(service().getText(QStringLiteral("free.failed")));
        return;
    }
    services::AppService& s = service();
    // The level has to be stored before the release, so that it is there when the navigation
    // handles FREEGAME.
    navigator_.freeLevel = level::FreeLevel::of(**made_);
    if (s.actionListener)
        s.actionListener->released({go_});
}

void FreePlay::paintEvent(QPaintEvent* event) {
    // The panel paints first, so the plate lies over the page. Qt paints child widgets after their
    // parent, so the field itself appears on top of the plate.
    items::gPanel::paintEvent(event);
    // The code field on a light plate with a thin line, so it reads as a place to type.
    QPainter painter(this);
    services::AppService::setQualityHints(painter);
    painter.setPen(QPen(service().darkRed, 1.5));
    painter.setBrush(QColor(255, 250, 235, 190));
    painter.drawRoundedRect(QRectF(field_->geometry()).adjusted(-6, -3, 6, 3), 8, 8);
    // The chosen picture in a frame.
    if (choice_.game != Game::Sliding)
        return;
    // Without this the plate's brush would fill the frame as well. The frame reaches 4 beyond the
    // picture on each side, 42 + 8 = 50, which is just the distance from one picture to the next.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(service().red, 3));
    for (const items::gLabel* label : pictureLabels_)
        if (label->objectName() == QStringLiteral("PICT_%1").arg(choice_.picture))
            painter.drawRoundedRect(QRectF(label->geometry()).adjusted(-4, -4, 4, 4), 4, 4);
}

void FreePlay::entered(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("on"));
}

void FreePlay::exited(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("off"));
}

void FreePlay::pressed(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("down"));
    try {
        // Without a source the name is empty and matches no branch, so act clears the message and
        // refreshes the screen.
        act(e.source ? e.source->objectName() : QString());
    } catch (const std::exception& ex) {
        console::err(QStringLiteral("Free play: ") + QString::fromUtf8(ex.what()));
    }
}

} // namespace menu
