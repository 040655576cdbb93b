#include "layout/games/level/gBoardGame.h"

#include "layout/games/level/TickTimer.h"
#include "layout/items/gDialog.h"
#include "layout/items/gLabel.h"
#include "services/AppService.h"
#include "util/console/Console.h"

namespace level {

// One timed event: a first delay, then a fresh draw after every firing.
class gBoardGame::Schedule : public TickTimer {
public:
    Schedule(gBoardGame& game, Event e)
        : TickTimer(game,
                    [this, &game](int) {
                        setInterval(BonusTimetable::laterDelay(event, game.random()) *
                                    game.tickMillis());
                        game.fire(event);
                    }),
          event(e) {
        start(BonusTimetable::firstDelay(e) * game.tickMillis());
    }

    const Event event;
};

gBoardGame::gBoardGame(services::AppService& service, std::shared_ptr<gLevel> level,
                       const GameSetup& setup)
    : gGame(service, std::move(level), setup) {
    services::AppService& s = service;
    if (hintsOn) {
        const auto grey = s.images.getIcon(QStringLiteral("ghint"));
        for (int i = 0; i < HintTokens::max; ++i)
            slots_[i] = add(new items::gLabel(grey), s.x0 + 924, s.y0 + 173 + 50 * i, 21, 33);
    }
    if (s.mode == 1) {
        save_ = add(new items::gLabel(false, -1, s.images.getIcon(QStringLiteral("btn_")),
                                      s.images.getIcon(QStringLiteral("btn")), this,
                                      QStringLiteral("SAVE"), QStringLiteral("SAVE"), s.font(16),
                                      s.darkRed, s.red),
                    s.x0 + 148, s.y0 + 220, 190, 45);
    }
}

gBoardGame::~gBoardGame() = default;

QWidget* gBoardGame::makeBoard() {
    auto* board = new QWidget;
    board->setObjectName(QStringLiteral("board"));
    board->setAttribute(Qt::WA_NoSystemBackground);
    return board;
}

void gBoardGame::setBoardSize(int rows, int cols) {
    rows_ = rows;
    cols_ = cols;
    tiles_.reserve(static_cast<size_t>(rows * cols));
}

void gBoardGame::addTile(bTile* tile) {
    tile->setCollector([this](Bonus b) { collect(b); });
    tiles_.push_back(tile);
}

void gBoardGame::scalePictures(const QStringList& names,
                               const std::function<Icon(const QString&)>& load, double factor) {
    services::AppService& s = app();
    for (const QString& name : names)
        pictures.insert(name, services::AppService::scaleIcon(load(name), factor));
    for (Bonus b : {Bonus::Coin, Bonus::Hint, Bonus::Time, Bonus::Multi}) {
        const QString name = TileBonus::picture(b);
        pictures.insert(name, services::AppService::scaleIcon(s.images.getIcon(name), factor));
    }
}

template <class T> T* gBoardGame::pick(const std::vector<T*>& from) {
    if (from.empty())
        return nullptr;
    const auto i = std::uniform_int_distribution<size_t>(0, from.size() - 1)(random());
    return from[i];
}

void gBoardGame::addHint() {
    const int slot = tokens_.add();
    if (slot == 0 || !slots_[slot - 1])
        return;
    services::AppService& s = app();
    items::gLabel* label = slots_[slot - 1];
    label->setObjectName(QStringLiteral("HINT"));
    label->setIcons(s.images.getIcon(QStringLiteral("shint_")),
                    s.images.getIcon(QStringLiteral("shint")), QString());
    label->attachListener(this);
}

void gBoardGame::useHint() {
    if (tokens_.count() < 1)
        return;
    bTile* tile = pick(hintCandidates());
    if (!tile)
        return;
    reveal(tile);
    const int slot = tokens_.use();
    if (items::gLabel* label = slots_[slot - 1]) {
        services::AppService& s = app();
        label->setObjectName(QString());
        label->setIcons(s.images.getIcon(QStringLiteral("ghint_")),
                        s.images.getIcon(QStringLiteral("ghint")), QString());
    }
}

void gBoardGame::disturb() {
    if (bTile* tile = pick(disturbCandidates()))
        disturbTile(tile);
}

void gBoardGame::fire(Event e) {
    if (e == Event::Disturbance) {
        disturb();
        return;
    }
    if (bTile* tile = pick(tiles_))
        tile->placeBonus(BonusTimetable::bonusOf(e));
}

void gBoardGame::collect(Bonus b) {
    const BonusEffect effect = TileBonus::effect(b);
    if (!effect.sound.isEmpty()) {
        try {
            app().sound.play(QStringLiteral("E"), effect.sound);
        } catch (const std::exception& e) {
            console::err(QString::fromUtf8(e.what()));
        }
    }
    if (effect.addsHint)
        addHint();
    addScore(effect.points);
    if (effect.addsTime)
        addTime();
}

void gBoardGame::checkWin() {
    const int mode = app().mode;
    if (!((mode == 0 && boardActive_ && !reviewMode()) || (mode == 3 && boardActive_)))
        return;
    const bool solved = boardCsv() == solutionCsv();
    if (!solved && mode != 3)
        return;
    boardActive_ = false;
    endGame(solved, true);
}

bool gBoardGame::scheduleRunning(Event e) const {
    for (const auto& s : schedules_)
        if (s->event == e)
            return s->running();
    return false;
}

int gBoardGame::scheduleInterval(Event e) const {
    for (const auto& s : schedules_)
        if (s->event == e)
            return s->interval();
    return 0;
}

void gBoardGame::boardShown() {
    if (!hintsOn)
        return;
    for (int i = 0; i < HintTokens::max; ++i)
        addHint();
}

void gBoardGame::started() {
    schedules_.push_back(std::make_unique<Schedule>(*this, Event::Coin));
    if (hintsOn)
        schedules_.push_back(std::make_unique<Schedule>(*this, Event::Hint));
    if (clocksOn && timed() == 1)
        schedules_.push_back(std::make_unique<Schedule>(*this, Event::Time));
    if (multiOn)
        schedules_.push_back(std::make_unique<Schedule>(*this, Event::Multi));
    if (disturbOn)
        schedules_.push_back(std::make_unique<Schedule>(*this, Event::Disturbance));
}

void gBoardGame::stopped() {
    for (const auto& s : schedules_)
        s->stop();
    for (bTile* tile : tiles_)
        tile->clearBonus();
}

void gBoardGame::finished() {
    for (items::gLabel* slot : slots_)
        if (slot)
            slot->setVisible(false);
}

bTile* gBoardGame::tileOf(QWidget* source) const {
    auto* tile = dynamic_cast<bTile*>(source);
    if (!tile || tile->parentWidget() != board())
        return nullptr;
    return tile;
}

bool gBoardGame::handlePress(const items::MouseEvent& e) {
    if (!e.source)
        return false;
    const QString action = e.source->objectName();
    if (action == QLatin1String("HINT")) {
        useHint();
        return true;
    }
    if (e.source == save_) {
        save();
        return true;
    }
    if (saved_ && e.source->parentWidget() == saved_) {
        saved_->setVisible(false);
        return true;
    }
    return gGame::handlePress(e);
}

void gBoardGame::handleRelease(const items::MouseEvent& e) {
    // Once the game is over the tiles show the solution and take no more moves.
    if (phase() != Phase::Countdown && phase() != Phase::Playing)
        return;
    if (bTile* tile = tileOf(e.source))
        tileReleased(tile, e.button);
}

void gBoardGame::save() {
    try {
        saveDesign();
    } catch (const std::exception& e) {
        console::err(QString::fromUtf8(e.what()));
        return;
    }
    services::AppService& s = app();
    if (!saved_) {
        saved_ = add(new items::gDialog(s, QStringLiteral("Saved !"), false, this),
                     (s.width - 500) / 2, (s.height - 150) / 2, 500, 150);
    }
    saved_->setVisible(true);
    saved_->raise();
    save_->setTextColor(s.green);
}

} // namespace level
