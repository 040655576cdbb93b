#include "layout/games/match/gMatch.h"

#include "layout/ScreenFactory.h"
#include "layout/games/level/gLevel.h"
#include "layout/games/match/bButton.h"
#include "services/AppService.h"
#include "util/console/Console.h"

#include <QTimer>

#include <algorithm>
#include <map>

namespace match {
namespace {

constexpr int picturesLoaded = 29; // ids 0 .. 28
constexpr int pictureSide = 60;
constexpr int gap = 4;

level::GameSetup setup() {
    level::GameSetup s;
    s.gameNumber = 3;
    s.timeLimit = gMatch::timeLimit;
    s.titleId = QStringLiteral("menu.match");
    s.music = QStringLiteral("sounds/type2.mp3");
    s.helpMode = 4;
    s.hintOverlay = false;
    return s;
}

QStringList boardValues(const level::gLevel& l) {
    QStringList values = l.mthSolution.split(QLatin1Char(','));
    const int tiles = l.rows * l.cols;
    if (values.size() != tiles) {
        // A short list leaves the board short; it never reads past its end.
        console::err(QStringLiteral("MTH_SOLUTION of level %1 has %2 values for %3 tiles")
                         .arg(l.requestedId)
                         .arg(values.size())
                         .arg(tiles));
        values = values.mid(0, tiles);
    }
    for (QString& v : values)
        v = v.trimmed();
    return values;
}

const layout::ScreenRegistration
registration(QStringLiteral("gMatch"), [](const layout::ScreenArgs& a) -> QWidget* {
    if (!a.service || !a.level) {
        console::err(QStringLiteral("gMatch needs a level"));
        return nullptr;
    }
    return new gMatch(*a.service, a.level);
});

} // namespace

// The look-again pause after the second tile of a try: presses wait for it.
class gMatch::Pauze {
public:
    explicit Pauze(gMatch& game) : timer_(new QTimer(&game)) {
        timer_->setObjectName(QStringLiteral("Pauze"));
        timer_->setSingleShot(true);
        timer_->setInterval(lookAgainMillis);
        QObject::connect(timer_, &QTimer::timeout, &game, [&game] { game.endOfPause(); });
    }
    void start() { timer_->start(); }
    void stop() { timer_->stop(); }
    bool running() const { return timer_->isActive(); }

private:
    QTimer* timer_;
};

gMatch::gMatch(services::AppService& service, std::shared_ptr<level::gLevel> lvl)
    : level::gGame(service, std::move(lvl), setup()), pairs_(boardValues(level())),
      pauze_(std::make_unique<Pauze>(*this)) {
    const level::gLevel& l = level();
    const double scale = 730.0 / (l.cols * 90.0);
    tileSide_ = static_cast<int>(pictureSide * scale);
    const int side = l.cols * (tileSide_ + gap);
    const int x = service.x0 + l.gridX;
    const int y = service.y0 + l.gridY;
    const QRect board(x, y, side, side);
    addPlayfield(l.skin);
    addBoardBack(l.skin, board);
    completeScreen(buildBoard(), board);
}

gMatch::~gMatch() = default;

QWidget* gMatch::buildBoard() {
    services::AppService& s = app();
    const level::gLevel& l = level();
    const double scale = 730.0 / (l.cols * 90.0);
    std::map<QString, items::gLabel::Icon> faces;
    for (int id = 0; id < picturesLoaded; ++id) {
        const QString name = QString::number(id);
        faces[name] = services::AppService::scaleIcon(s.images.getMatchIcon(name), scale);
    }
    const auto back =
        services::AppService::scaleIcon(s.images.getIcon(QStringLiteral("match")), scale);

    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("board"));
    for (int i = 0; i < pairs_.size(); ++i) {
        const QString& value = pairs_.value(i);
        const auto found = faces.find(value);
        const items::gLabel::Icon face = found != faces.end() ? found->second : std::nullopt;
        auto* tile = new bButton(i, value, face, reviewMode() ? face : back, panel);
        const int row = i / l.cols;
        const int col = i % l.cols;
        tile->setGeometry(2 + col * (tileSide_ + gap), 2 + row * (tileSide_ + gap), tileSide_,
                          tileSide_);
        // A finished board is only looked at.
        if (!reviewMode())
            tile->attachListener(this);
        tiles_.push_back(tile);
    }
    return panel;
}

bool gMatch::pausing() const {
    return pauze_->running();
}

bButton* gMatch::tileOf(QWidget* source) const {
    const auto it = std::find(tiles_.begin(), tiles_.end(), source);
    return it != tiles_.end() ? *it : nullptr;
}

bool gMatch::handlePress(const items::MouseEvent& e) {
    if (level::gGame::handlePress(e))
        return true;
    bButton* tile = tileOf(e.source);
    if (!tile)
        return false;
    if (boardActive_ && (phase() == Phase::Playing || phase() == Phase::Countdown))
        tilePressed(tile);
    return true;
}

void gMatch::tilePressed(bButton* tile) {
    if (app().mode == 3) {
        testPress_ = true;
        return;
    }
    if (pauze_->running())
        return;
    tile->showFace();
    const Pairs::Turn turn = pairs_.turnUp(tile->index());
    if (turn == Pairs::Turn::First)
        return;
    if (turn == Pairs::Turn::Pair) {
        const auto [a, b] = pairs_.lastTry();
        tiles_[a]->detachListener();
        tiles_[b]->detachListener();
        pairs_.closeTry();
        addScore(pairPoints);
    }
    // The last pair ends the game (checkWin); any other try is looked at first.
    if (pairs_.remaining() > 0)
        pauze_->start();
}

void gMatch::endOfPause() {
    if (const auto miss = pairs_.closeTry()) {
        tiles_[miss->first]->showBack();
        tiles_[miss->second]->showBack();
    }
}

void gMatch::checkWin() {
    if (!boardActive_ || reviewMode())
        return;
    const bool cleared = pairs_.remaining() < 1;
    if (!cleared && !testPress_)
        return;
    boardActive_ = false;
    endGame(cleared, true);
}

void gMatch::clicked(const items::MouseEvent& e) {
    if (tileOf(e.source))
        app().setMouseState(e, QStringLiteral("on"));
}

void gMatch::stopped() {
    pauze_->stop();
}

void gMatch::finished() {
    // Unlike the tile games, the match game takes its HELP and RESET buttons away too.
    for (const QString& name : {QStringLiteral("HELP"), QStringLiteral("CHEST_3")})
        if (auto* button = findChild<items::gLabel*>(name, Qt::FindDirectChildrenOnly))
            button->setVisible(false);
}

} // namespace match
