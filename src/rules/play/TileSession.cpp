/*
 * Runs a tile game on top of PlaySession: presses become board moves or collected bonuses, and
 * timed events drop bonuses on tiles or disturb them. started creates one schedule per enabled
 * event; each firing goes through fire to a random tile, where a bonus waits until a press or a
 * hint collects it or its expiry timer clears it. Moves are recorded for undo, but a hint or
 * disturbance wipes the history of its cell. release does not look for a win; checkWin does that
 * and starts the end sequence.
 */
#include "rules/play/TileSession.h"

#include "rules/play/SessionListener.h"

namespace play {

// One tile's bonus and the timer that takes it away again.
struct TileSession::Tile {
    explicit Tile(GameTimer::Handler expire) : expiry(std::move(expire)) {}
    TileBonus bonus;
    GameTimer expiry;
    Mark mark = Mark::Plain;
};

// One timed event: a first delay, then a fresh draw after every firing.
class TileSession::Schedule : public GameTimer {
public:
    Schedule(TileSession& s, Event e)
        : GameTimer([this, &s] {
              // The next delay is drawn before fire draws its tile; swapping the two would change
              // how a seeded game plays out. event is initialised after the base class, which is
              // fine because the handler reads it only when the timer fires.
              setInterval(BonusTimetable::laterDelay(event, s.random()) * s.setup().tickMillis);
              s.fire(event);
          }),
          event(e) {}
    const Event event;
};

TileSession::TileSession(const SessionSetup& setup, const TileSwitches& switches,
                         std::unique_ptr<TileBoard> board, std::mt19937 generator)
    : PlaySession(setup, std::move(generator)), switches_(switches), board_(std::move(board)) {
    const int cells = board_->cellCount();
    tiles_.reserve(static_cast<size_t>(cells));
    for (int cell = 0; cell < cells; ++cell) {
        // The timer set keeps the plain address of each expiry timer, so every tile lives behind
        // its own pointer and never moves.
        tiles_.push_back(std::make_unique<Tile>([this, cell] {
            tile(cell).bonus.clear();
            listener().cellChanged(cell);
        }));
        timers().add(tiles_.back()->expiry);
    }
    // The design modes and test mode leave the board as it was built.
    if (setup.review)
        board_->showSolution();
    else if (setup.mode == Mode::Play)
        board_->deal(random());
}

// Defined here because destroying the owned tiles and schedules needs their complete types.
TileSession::~TileSession() = default;

const TileSession::Tile* TileSession::tileAt(int cell) const {
    return cell >= 0 && cell < static_cast<int>(tiles_.size())
               ? tiles_[static_cast<size_t>(cell)].get()
               : nullptr;
}

Bonus TileSession::bonus(int cell) const {
    const Tile* t = tileAt(cell);
    return t ? t->bonus.current() : Bonus::None;
}

bool TileSession::expiryRunning(int cell) const {
    const Tile* t = tileAt(cell);
    return t && t->expiry.running();
}

Mark TileSession::mark(int cell) const {
    const Tile* t = tileAt(cell);
    return t ? t->mark : Mark::Plain;
}

void TileSession::setMark(int cell, Mark m) {
    tile(cell).mark = m;
}

int TileSession::pick(const std::vector<int>& from) {
    // With an empty list, size() - 1 would wrap around to a huge upper bound, so callers get -1
    // and do nothing.
    if (from.empty())
        return -1;
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random())];
}

void TileSession::release(int cell, Qt::MouseButton button) {
    // Once the game is over the tiles show the solution and take no more moves.
    if (!takesMoves() || !tileAt(cell) || !board_->takes(button))
        return;
    Tile& t = tile(cell);
    if (t.mark == Mark::Disturbed)
        t.mark = Mark::Plain;
    // A press on a tile with a bonus is spent on collecting it; the tile's value changes only with
    // a further press.
    if (t.bonus.any()) {
        collectFrom(cell);
    } else {
        const int before = board_->value(cell);
        board_->move(cell, button);
        // A move without effect, such as turning a cross, is not recorded. Recording it would add
        // an empty undo step and drop the moves waiting for redo.
        if (board_->value(cell) != before)
            moves_.record({cell, before, board_->value(cell)});
    }
    listener().cellChanged(cell);
}

void TileSession::undo() {
    if (!takesMoves())
        return;
    if (const auto m = moves_.takeUndo())
        putBack(m->cell, m->before);
}

void TileSession::redo() {
    if (!takesMoves())
        return;
    if (const auto m = moves_.takeRedo())
        putBack(m->cell, m->after);
}

// Writes to the board directly and records nothing, since MoveHistory has already shifted the move
// and a new record would clear the redo side.
void TileSession::putBack(int cell, int value) {
    board_->setValue(cell, value);
    listener().cellChanged(cell);
}

// Moves store whole values, so undoing one made before a hint would overwrite the revealed cell.
// Moves on other cells remain.
void TileSession::overtaken(int cell) {
    moves_.forget([cell](const Move& m) { return m.cell == cell; });
}

void TileSession::collectFrom(int cell) {
    Tile& t = tile(cell);
    const Bonus b = t.bonus.take();
    t.expiry.stop();
    collect(b);
}

void TileSession::collect(Bonus b) {
    const BonusEffect effect = TileBonus::effect(b);
    listener().bonusCollected(b);
    if (effect.addsHint)
        addHint();
    addScore(effect.points);
    if (effect.addsTime)
        addTime();
}

void TileSession::checkWin() {
    const Mode m = mode();
    if (!((m == Mode::Play && boardActive_ && !review()) || (m == Mode::Test && boardActive_)))
        return;
    const bool solved = board_->solved();
    if (!solved && m != Mode::Test)
        return;
    // Cleared before the end sequence starts, so a later call cannot end the game a second time.
    boardActive_ = false;
    endGame(solved, true);
}

void TileSession::addHint() {
    // add returns 0 when all slots are full; the count is then unchanged and the listener hears
    // nothing.
    if (tokens_.add() != 0)
        listener().hintsChanged(tokens_.count());
}

void TileSession::useHint() {
    // Once the game is over the board shows the solution: no hint changes it.
    if (!takesMoves() || tokens_.count() < 1)
        return;
    const int cell = pick(board_->hintCandidates());
    if (cell < 0)
        return;
    board_->reveal(cell);
    overtaken(cell);
    setMark(cell, Mark::Right);
    // Revealed like a press that knows the answer: a bonus on the cell is picked up.
    if (tile(cell).bonus.any())
        collectFrom(cell);
    listener().cellChanged(cell);
    // The token is spent last, so a board with nothing to reveal costs none. With three tokens, a
    // hint bonus collected just above finds the slots full, and two remain.
    tokens_.use();
    listener().hintsChanged(tokens_.count());
}

void TileSession::disturb() {
    const int cell = pick(board_->disturbCandidates());
    if (cell < 0)
        return;
    board_->disturb(cell, random());
    overtaken(cell);
    setMark(cell, Mark::Disturbed);
    listener().cellChanged(cell);
}

void TileSession::fire(Event e) {
    // Handled before the tile draw, because a disturbance picks from the board's own candidates.
    if (e == Event::Disturbance) {
        disturb();
        return;
    }
    if (tiles_.empty())
        return;
    const auto cell = std::uniform_int_distribution<size_t>(0, tiles_.size() - 1)(random());
    placeBonus(static_cast<int>(cell), BonusTimetable::bonusOf(e));
}

void TileSession::placeBonus(int cell, Bonus b) {
    // If the tile carries a different bonus, this firing is lost and the event waits for its next
    // delay.
    if (!tileAt(cell) || !tile(cell).bonus.place(b))
        return;
    tile(cell).expiry.startOnce(expiryTicks * setup().tickMillis);
    listener().cellChanged(cell);
}

bool TileSession::scheduleRunning(Event e) const {
    // An event that was switched off, or any event before play starts, has no schedule and counts
    // as not running.
    for (const auto& s : schedules_)
        if (s->event == e)
            return s->running();
    return false;
}

int TileSession::scheduleInterval(Event e) const {
    for (const auto& s : schedules_)
        if (s->event == e)
            return s->interval();
    return 0;
}

void TileSession::boardShown() {
    if (!switches_.hints)
        return;
    for (int i = 0; i < HintTokens::max; ++i)
        addHint();
}

void TileSession::started() {
    const auto schedule = [this](Event e) {
        schedules_.push_back(std::make_unique<Schedule>(*this, e));
        // Timers due at the same moment fire in the order they were added. Tile expiries, added in
        // the constructor, therefore go before the events, and the events follow the order below.
        timers().add(*schedules_.back());
        schedules_.back()->start(BonusTimetable::firstDelay(e) * setup().tickMillis);
    };
    schedule(Event::Coin);
    if (switches_.hints)
        schedule(Event::Hint);
    if (switches_.clocks && timed())
        schedule(Event::Time);
    if (switches_.multi)
        schedule(Event::Multi);
    if (switches_.disturb)
        schedule(Event::Disturbance);
}

void TileSession::stopped() {
    // The schedules are stopped but kept, because the timer set still holds their addresses.
    for (const auto& s : schedules_)
        s->stop();
    for (int cell = 0; cell < static_cast<int>(tiles_.size()); ++cell) {
        Tile& t = tile(cell);
        t.expiry.stop();
        if (t.bonus.any()) {
            t.bonus.clear();
            listener().cellChanged(cell);
        }
    }
}

void TileSession::showOutcome() {
    // right compares the player's own value, so these marks describe the player's board even when
    // the solution is shown afterwards. They replace earlier hint and disturbance marks.
    for (int cell = 0; cell < static_cast<int>(tiles_.size()); ++cell)
        setMark(cell, board_->right(cell) ? Mark::Right : Mark::Wrong);
    // A lost board keeps the player's cells and only says which are wrong: shown the
    // answer, the player could copy it into the next game of the same level.
    if (victory())
        board_->showSolution();
    // A second pass, so that a listener redrawing at once finds all marks and the shown values in
    // their final state.
    for (int cell = 0; cell < static_cast<int>(tiles_.size()); ++cell)
        listener().cellChanged(cell);
}

} // namespace play
