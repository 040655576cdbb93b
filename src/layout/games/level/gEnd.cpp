/*
 * Turns a finished game into a stored result, then draws the screen from what was stored. The two
 * public calls record the game in played_, game_ and skin_ and go on to finish(), which gives the
 * work to attempt_. From there store() fills result_ and writes it, and showStored() reloads the
 * profile and picks the level, loss or boss display. Those displays read both result_ and the
 * loaded profile, so both have to be up to date before one of them runs. A refusal takes the
 * constructor's third callback instead.
 */
#include "layout/games/level/gEnd.h"

#include "layout/games/level/gAch.h"
#include "layout/games/level/gGift.h"
#include "layout/games/level/gStatus.h"
#include "layout/items/gLabel.h"
#include "rules/board/Whole.h"
#include "rules/level/gBoss.h"
#include "rules/level/gLevel.h"
#include "services/AppService.h"
#include "util/console/Console.h"

#include <QPainter>

namespace level {

// The labels that are laid out empty and filled by the caller. bonus stays null unless the game
// was won, so a loss must not touch it.
struct gEnd::Labels {
    items::gLabel* completed = nullptr;
    items::gLabel* score = nullptr;
    items::gLabel* time = nullptr;
    items::gLabel* bonus = nullptr;
};

namespace {

// Lenient reading for display: toLongLong() gives 0 for missing or unreadable text. Totals that
// are added to and written back go through storedTotal() instead.
long long profileNumber(const services::AppService& s, const QString& key) {
    return s.profile.value(key).trimmed().toLongLong();
}

// A stored total the result adds to: a damaged one must not be taken for 0.
long long storedTotal(const services::ProfileMap& row, const QString& key) {
    // Only a missing or blank value counts as 0, as for a player who has no total yet; other text
    // has to be a whole number from 0 to kLargestTotal.
    const QString text = row.value(key).trimmed();
    return text.isEmpty()
               ? 0
               : board::wholeIn(text, 0, board::kLargestTotal, "the stored " + key.toStdString());
}

// "reactor3" keeps its pieces in the folder of element 3.
QString elementOf(const QString& skin) {
    // mid(7) drops the seven letters of "reactor", so "reactor12" gives "elem12". A name of seven
    // letters or fewer would leave just "elem".
    return QStringLiteral("elem") + skin.mid(7);
}

} // namespace

// Constructing the panel stores nothing: finish() starts the attempt once the game's data is in
// the members the callbacks read.
gEnd::gEnd(services::AppService& service, QWidget* parent)
    : items::gPanel(service, parent), random_(service.seed()),
      attempt_(*this, service,
               {[this] { store(); }, [this] { showStored(); },
                [this] {
                    // Nothing of the game is claimed: the totals stay those stored before it.
                    this->service().loadProfile();
                    // The labels are filled from the loaded profile, so this has to follow the
                    // reload.
                    showStoredTotals();
                }}) {
    // A starting size; gGame::finished() gives the panel 512 by 700, which the button at the
    // bottom needs.
    resize(512, 512);
}

// The plate goes over what the base panel paints and under the child labels, which Qt paints after
// their parent. Its height stays 0 until addResultLabels() runs, so a refused save gets no plate.
void gEnd::paintEvent(QPaintEvent* event) {
    items::gPanel::paintEvent(event);
    if (plateHeight_ == 0)
        return;
    // Once the board is gone the result lies over the map: a light plate keeps it readable.
    QPainter painter(this);
    services::AppService::setQualityHints(painter);
    painter.setPen(Qt::NoPen);
    // An alpha of 205 out of 255 is about 80% opaque, so the map still shows faintly through.
    painter.setBrush(QColor(255, 246, 220, 205));
    painter.drawRoundedRect(QRect(116, 28, 280, plateHeight_), 18, 18);
}

// Reads the row through the dao and not from s.profile, which dates from the last load and may lag
// behind the database.
StoredPlayer gEnd::storedPlayer() const {
    services::AppService& s = service();
    const services::ProfileMap row = s.dao->getProfile(s.playerId());
    StoredPlayer p;
    p.progress = profile::Progress(row);
    p.totalScore = storedTotal(row, QStringLiteral("totalScore"));
    p.totalTime = storedTotal(row, QStringLiteral("totalTime"));
    p.achievements = s.dao->storedAchievements(s.playerId());
    return p;
}

// Lays out the fixed captions and returns the value labels for the caller to fill.
gEnd::Labels gEnd::addResultLabels(bool won, bool boss) {
    auto& s = service();
    // The plate starts at y 28, so it ends at 398 on a win and at 293 on a loss, just below the
    // time value, which ends at 238 + 37 = 275.
    plateHeight_ = won ? 370 : 265; // down to the bonus line on a win
    update();
    auto label = [&](const QString& text, int alignment, const QColor& colour) {
        return new items::gLabel(alignment, text, s.font(20), colour, colour);
    };
    Labels l;
    l.completed = add(label(QString(), Qt::AlignHCenter, s.darkRed), 126, 36, 250, 50);
    add(label(s.getText(QStringLiteral("lbl.levelscore")), Qt::AlignHCenter, s.darkRed), 148, 114,
        200, 37);
    l.score = add(label(QString(), Qt::AlignHCenter, s.red), 196, 151, 100, 37);
    add(label(s.getText(QStringLiteral("lbl.leveltime")), Qt::AlignHCenter, s.darkRed), 148, 201,
        200, 37);
    l.time = add(label(QString(), Qt::AlignHCenter, s.red), 196, 238, 100, 37);
    if (won)
        l.bonus = add(label(QString(), Qt::AlignLeft, s.red), 243, 352, 200, 50);
    // Only a lost boss game gets 321; a win of either kind and a lost level game get 370.
    const int bannerY = won || !boss ? 370 : 321;
    add(new items::gLabel(s.images.getIcon(won ? QStringLiteral("game") : QStringLiteral("game_"))),
        9, bannerY, 500, 155);
    return l;
}

// The values are kept in members because a retry can run after this call has returned. The labels
// are kept as plain pointers, so they must live for as long as a retry is possible.
void gEnd::showGameResult(items::gLabel* scoreCaption, items::gLabel* scoreLabel,
                          items::gLabel* medalLabel, int gameNumber, const gLevel& level, bool won,
                          long long seconds, items::gLabel* totalTimeLabel,
                          items::gLabel* totalScoreLabel, int score) {
    game_ = GameLabels{scoreCaption, scoreLabel, medalLabel, totalTimeLabel, totalScoreLabel};
    played_ = PlayedGame();
    played_.gameNumber = gameNumber;
    played_.levelNumber = level.number;
    played_.gifts = level.gift;
    played_.won = won;
    played_.score = score;
    played_.seconds = seconds;
    skin_ = level.skin;
    finish();
}

// A boss game has no score caption, score value or medal label to take over, and no skin, so those
// are cleared rather than left from an earlier call.
void gEnd::showBossResult(const gBoss& boss, bool won, long long seconds,
                          items::gLabel* totalTimeLabel, items::gLabel* totalScoreLabel,
                          int score) {
    game_ = GameLabels{nullptr, nullptr, nullptr, totalTimeLabel, totalScoreLabel};
    played_ = PlayedGame();
    played_.gameNumber = -1;
    played_.bossId = boss.LVL_ID;
    played_.bossType = boss.LVL_TYPE;
    played_.won = won;
    played_.score = score;
    played_.seconds = seconds;
    skin_.clear();
    finish();
}

// played_ must be complete by now: its boss() picks the branch here, in store() and in
// showStored().
void gEnd::finish() {
    attempt_.run(played_.boss() ? QStringLiteral("boss result") : QStringLiteral("level result"));
}

void gEnd::showStored() {
    auto& s = service();
    // From the database again: the screens show what is stored and nothing else.
    s.loadProfile();
    // Printed after the store succeeded, so attempts that were refused before it do not repeat the
    // warnings.
    for (const QString& line : result_.warnings)
        console::out(line);
    // The cards stack in the order they are made: achievements over the medal and gift.
    const gAch cards(result_.achievements, *this, s);
    if (played_.boss())
        showBoss();
    else if (played_.won)
        showLevelResult();
    else
        showLoss();
    // The way on follows what was stored, as the map and the level screen will.
    const db::RowSet levels = s.dao->getLevels();
    // The numbers come from the same row set that addNextStep() receives, because step.row is an
    // index into it.
    const std::vector<int> numbers = services::DaoService::levelNumbers(levels);
    addNextStep(played_.boss()
                    ? NextStep::afterBoss(numbers, s.progress, played_.bossId, played_.won, s.mode)
                    : NextStep::afterGame(numbers, s.progress, played_.levelNumber,
                                          played_.gameNumber, played_.won, s.mode),
                levels, played_.boss() ? played_.bossId : played_.gameNumber);
}

// Picks the action and the caption for the step. With played 2, a step to game 2 gives CHEST_2
// with the "again" text, and a step to game 3 gives CHEST_3 with the "next chest" text.
void gEnd::addNextStep(const NextStep& step, const db::RowSet& levels, int played) {
    auto& s = service();
    QString action;
    QString textId;
    switch (step.kind) {
    case NextStep::Kind::Chest:
        action = QStringLiteral("CHEST_") + QString::number(step.game);
        textId =
            step.game == played ? QStringLiteral("menu.again") : QStringLiteral("menu.nextchest");
        break;
    case NextStep::Kind::Level:
        // step.row is a position in levels, while the action needs the level's own LVL_ID.
        action =
            QStringLiteral("LEVEL_") + levels.get(step.row).get(QStringLiteral("LVL_ID")).trimmed();
        textId = QStringLiteral("menu.nextlevel");
        break;
    case NextStep::Kind::Boss:
        action = QStringLiteral("BOSS_") + QString::number(step.bossId);
        textId =
            step.bossId == played ? QStringLiteral("menu.again") : QStringLiteral("menu.fightboss");
        break;
    case NextStep::Kind::Map:
        action = QStringLiteral("LEVELS");
        textId = QStringLiteral("menu.levels");
        break;
    }
    // Stands at y 535, 10 below the lowest banner, which ends at 370 + 155 = 525.
    next_ = add(new items::gLabel(false, -1, s.images.getIcon(QStringLiteral("btn_")),
                                  s.images.getIcon(QStringLiteral("btn")), s.actionListener, action,
                                  s.getText(textId), s.font(16), s.darkRed, s.red),
                161, 535, 190, 45);
}

void gEnd::store() {
    auto& s = service();
    const int id = s.playerId();
    const int doll = s.getProfileInt(QStringLiteral("doll_id"));
    // A refused result leaves the draws as they were: a retry draws the same.
    std::mt19937 draws = random_;
    // Read and written in one transaction: another writer's result is in what is read,
    // and the gift, the achievements and the result that earned them are stored together
    // or not at all (a gift alone would come again with the next win, a result alone
    // would lose it).
    s.dao->together([&] {
        // result_ is set before the writes, so after a refusal it holds a result that was not
        // stored. A retry replaces it, worked out from a fresh read of the player.
        result_ = LevelResult::of(storedPlayer(), played_, draws);
        const LevelResult& r = result_;
        // Stands before the branches, so achievements are stored for boss games and lost games
        // too.
        gAch::store(s, r.achievements);
        if (played_.boss()) {
            s.dao->saveBossResult(id, r.won ? r.progress.boss() : QString(), r.won, r.totalScore,
                                  r.totalTime);
            return;
        }
        if (!r.won) {
            // An empty prc list tells the save that only the play time counts.
            s.dao->saveLevelResult(id, QString(), QStringLiteral("0"), QString(), QString(),
                                   QString(), r.totalScore, r.totalTime);
            return;
        }
        storeGift(id, doll);
        // The found pieces are passed on only when this gift is a piece; with gear or no gift an
        // empty string goes in.
        s.dao->saveLevelResult(id, r.progress.prc(), profile::Progress::pctText(r.progress.pct()),
                               r.progress.cmp(), r.progress.puzz(),
                               r.gift.piece ? r.progress.found() : QString(), r.totalScore,
                               r.totalTime);
    });
    // An exception out of together() skips this line, which is what keeps random_ unchanged for
    // the retry.
    random_ = draws;
}

// A piece belongs to the level's skin and gear to the player's doll. A gift that is no piece and
// has an empty code means nothing was won, and nothing is written.
void gEnd::storeGift(int id, int doll) {
    auto& dao = *service().dao;
    const profile::Gift& gift = result_.gift;
    if (gift.piece) {
        dao.addPuzzlePiece(id, skin_, gift.code);
    } else if (!gift.code.isEmpty()) {
        dao.addGear(id, doll, gift.code);
        // This one gift adds two pieces of gear, though the gift card shows the picture of cloak1
        // alone.
        if (gift.code == QLatin1String("cloak1"))
            dao.addGear(id, doll, QStringLiteral("cloak2"));
    }
}

// Both cards are created hidden and shown once they have content: the medal card on every win, the
// gift card only when there is a gift.
void gEnd::showLevelResult() {
    auto& s = service();
    const LevelResult& r = result_;
    auto* status = new gStatus(*this, s);
    status->hide();
    auto* giftCard = new gGift(*this, s);
    giftCard->hide();

    const Labels l = addResultLabels(true, false);
    if (r.gift.piece) {
        giftCard->showPiece(s.getText(QStringLiteral("gift.puzz")),
                            s.images.getPieceIcon(elementOf(skin_), r.gift.code));
        giftCard->show();
    } else if (!r.gift.code.isEmpty()) {
        giftCard->showGear(
            s.getText(QStringLiteral("gift.gear")),
            s.images.getGiftIcon(s.getProfileInt(QStringLiteral("doll_id")), r.gift.code));
        giftCard->show();
    }
    l.completed->setText(completedText());
    l.bonus->setText(bonusText(r.bonus));
    l.score->setText(services::AppService::formatNumber(r.score));
    l.time->setText(services::AppService::formatTime(r.seconds));
    showStoredTotals();

    // One name serves both the game screen's picture and the medal card, so the two agree.
    const QString medal = profile::medalName(r.medal);
    showMedalOnGame(medal);
    status->setMedal(medal);
    status->show();
}

// A loss has no gift, medal card or bonus line; "none" puts the empty medal picture where the
// score stood.
void gEnd::showLoss() {
    const Labels l = addResultLabels(false, false);
    l.score->setText(services::AppService::formatNumber(result_.score));
    l.time->setText(services::AppService::formatTime(result_.seconds));
    l.completed->setText(completedText());
    showMedalOnGame(QStringLiteral("none"));
    showStoredTotals();
}

void gEnd::showBoss() {
    const Labels l = addResultLabels(result_.won, true);
    l.completed->setText(completedText());
    l.time->setText(services::AppService::formatTime(result_.seconds));
    l.score->setText(services::AppService::formatNumber(result_.score));
    // The same condition under which addResultLabels() made the bonus label; without it the
    // pointer is null.
    if (result_.won)
        l.bonus->setText(bonusText(result_.bonus));
    showStoredTotals();
}

// Shows what the last loadProfile() read, so both ways here, a stored result and a refusal, reload
// first.
void gEnd::showStoredTotals() {
    const auto& s = service();
    if (game_.totalTime)
        game_.totalTime->setText(
            services::AppService::formatTime(profileNumber(s, QStringLiteral("totalTime"))));
    if (game_.totalScore)
        game_.totalScore->setText(
            services::AppService::formatNumber(profileNumber(s, QStringLiteral("totalScore"))));
}

// The game screen's medal picture takes the place of its score.
void gEnd::showMedalOnGame(const QString& medal) {
    // The labels are checked one by one because each may be null. The medal name completes the
    // picture's name: "none" gives aw_none, which the game screen starts with.
    if (game_.medal) {
        game_.medal->setIcon(service().images.getIcon(QStringLiteral("aw_") + medal));
        game_.medal->show();
    }
    if (game_.scoreCaption)
        game_.scoreCaption->hide();
    if (game_.score)
        game_.score->hide();
}

// The share of the campaign as stored, after this game.
QString gEnd::completedText() const {
    const auto& s = service();
    return s.getText(QStringLiteral("menu.completed")) + QLatin1Char(' ') +
           services::AppService::formatPercent(s.progress.pct());
}

// The bonus is part of the game score above it: the line says which part.
QString gEnd::bonusText(int bonus) const {
    // The text needs a %1 for arg() to replace; without one the number would not appear.
    return service()
        .getText(QStringLiteral("lbl.winbonus"))
        .arg(QStringLiteral("+") + services::AppService::formatNumber(bonus));
}

} // namespace level
