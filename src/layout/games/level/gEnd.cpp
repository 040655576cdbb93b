#include "layout/games/level/gEnd.h"

#include "layout/games/level/gAch.h"
#include "layout/games/level/gGift.h"
#include "layout/games/level/gStatus.h"
#include "layout/items/gLabel.h"
#include "rules/level/gBoss.h"
#include "rules/level/gLevel.h"
#include "services/AppService.h"
#include "util/console/Console.h"

#include <QPainter>

namespace level {

struct gEnd::Labels {
    items::gLabel* completed = nullptr;
    items::gLabel* score = nullptr;
    items::gLabel* time = nullptr;
    items::gLabel* bonus = nullptr;
};

namespace {

long long profileNumber(const services::AppService& s, const QString& key) {
    return s.profile.value(key).trimmed().toLongLong();
}

// "reactor3" keeps its pieces in the folder of element 3.
QString elementOf(const QString& skin) {
    return QStringLiteral("elem") + skin.mid(7);
}

} // namespace

gEnd::gEnd(services::AppService& service, QWidget* parent)
    : items::gPanel(service, parent), random_(service.seed()) {
    resize(512, 512);
}

void gEnd::paintEvent(QPaintEvent* event) {
    items::gPanel::paintEvent(event);
    if (plateHeight_ == 0)
        return;
    // Once the board is gone the result lies over the map: a light plate keeps it readable.
    QPainter painter(this);
    services::AppService::setQualityHints(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 246, 220, 205));
    painter.drawRoundedRect(QRect(116, 28, 280, plateHeight_), 18, 18);
}

StoredPlayer gEnd::storedPlayer() const {
    const services::AppService& s = service();
    StoredPlayer p;
    p.progress = s.progress;
    p.totalScore = profileNumber(s, QStringLiteral("totalScore"));
    p.totalTime = profileNumber(s, QStringLiteral("totalTime"));
    p.achievements = s.dao->getAchievements(s.playerId());
    return p;
}

gEnd::Labels gEnd::addResultLabels(bool won, bool boss) {
    auto& s = service();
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
    const int bannerY = won || !boss ? 370 : 321;
    add(new items::gLabel(s.images.getIcon(won ? QStringLiteral("game") : QStringLiteral("game_"))),
        9, bannerY, 500, 155);
    return l;
}

void gEnd::showGameResult(items::gLabel* scoreCaption, items::gLabel* scoreLabel,
                          items::gLabel* medalLabel, int gameNumber, const gLevel& level, bool won,
                          long long seconds, items::gLabel* totalTimeLabel,
                          items::gLabel* totalScoreLabel, int score) {
    auto& s = service();
    const GameLabels game{scoreCaption, scoreLabel, medalLabel, totalTimeLabel, totalScoreLabel};
    const QString storedPct = s.profile.value(QStringLiteral("pct"));
    PlayedGame played;
    played.gameNumber = gameNumber;
    played.levelNumber = level.number;
    played.gifts = level.gift;
    played.won = won;
    played.score = score;
    played.seconds = seconds;
    try {
        result_ = LevelResult::of(storedPlayer(), played, random_);
    } catch (const std::exception& e) {
        console::err(QStringLiteral("level result not stored: ") + QString::fromUtf8(e.what()));
        s.loadProfile();
        return;
    }
    for (const QString& line : result_.warnings)
        console::out(line);

    // The cards stack in the order they are made: achievements over the medal and gift.
    const gAch achievements(result_.achievements, *this, s);
    storeLevelResult(level, achievements);
    // From the database again: a lost game keeps only its time, and whatever a failed
    // save did not store is not believed either.
    s.loadProfile();

    if (!won) {
        const Labels l = addResultLabels(false, false);
        l.score->setText(services::AppService::formatNumber(result_.score));
        l.time->setText(services::AppService::formatTime(seconds));
        l.completed->setText(completedText(storedPct));
        showMedalOnGame(game, QStringLiteral("none"));
        showStoredTotals(game);
        return;
    }
    showLevelResult(game, level);
}

void gEnd::storeLevelResult(const gLevel& level, const gAch& achievements) {
    auto& s = service();
    const LevelResult& r = result_;
    const int id = s.playerId();
    const int doll = s.getProfileInt(QStringLiteral("doll_id"));
    try {
        // The gift, the achievements and the result that earned them are stored together
        // or not at all: a gift alone would come again with the next win, a result alone
        // would lose it.
        s.dao->together([&] {
            if (!r.won) {
                // An empty prc list tells the save that only the play time counts.
                s.dao->saveLevelResult(id, QString(), QStringLiteral("0"), QString(), QString(),
                                       QString(), r.totalScore, r.totalTime);
                return;
            }
            achievements.store();
            storeGift(id, doll, level);
            s.dao->saveLevelResult(id, r.progress.prc(),
                                   profile::Progress::pctText(r.progress.pct()), r.progress.cmp(),
                                   r.progress.puzz(), r.gift.piece ? r.progress.found() : QString(),
                                   r.totalScore, r.totalTime);
        });
    } catch (const std::exception& e) {
        console::err(QStringLiteral("level result not stored: ") + QString::fromUtf8(e.what()));
    }
}

void gEnd::storeGift(int id, int doll, const gLevel& level) {
    auto& dao = *service().dao;
    const profile::Gift& gift = result_.gift;
    if (gift.piece) {
        dao.addPuzzlePiece(id, level.skin, gift.code);
    } else if (!gift.code.isEmpty()) {
        dao.addGear(id, doll, gift.code);
        if (gift.code == QLatin1String("cloak1"))
            dao.addGear(id, doll, QStringLiteral("cloak2"));
    }
}

void gEnd::showLevelResult(const GameLabels& game, const gLevel& level) {
    auto& s = service();
    const LevelResult& r = result_;
    auto* status = new gStatus(*this, s);
    status->hide();
    auto* giftCard = new gGift(*this, s);
    giftCard->hide();

    const Labels l = addResultLabels(true, false);
    if (r.gift.piece) {
        giftCard->showPiece(s.getText(QStringLiteral("gift.puzz")),
                            s.images.getPieceIcon(elementOf(level.skin), r.gift.code));
        giftCard->show();
    } else if (!r.gift.code.isEmpty()) {
        giftCard->showGear(
            s.getText(QStringLiteral("gift.gear")),
            s.images.getGiftIcon(s.getProfileInt(QStringLiteral("doll_id")), r.gift.code));
        giftCard->show();
    }
    l.completed->setText(
        completedText(profile::Progress::pctText(r.progress.pct()) + QStringLiteral("%")));
    l.bonus->setText(bonusText(r.bonus));
    l.score->setText(services::AppService::formatNumber(r.score));
    l.time->setText(services::AppService::formatTime(r.seconds));
    showStoredTotals(game);

    const QString medal = profile::medalName(r.medal);
    showMedalOnGame(game, medal);
    status->setMedal(medal);
    status->show();
}

void gEnd::showStoredTotals(const GameLabels& game) {
    const auto& s = service();
    if (game.totalTime)
        game.totalTime->setText(
            services::AppService::formatTime(profileNumber(s, QStringLiteral("totalTime"))));
    if (game.totalScore)
        game.totalScore->setText(
            services::AppService::formatNumber(profileNumber(s, QStringLiteral("totalScore"))));
}

// The game screen's medal picture takes the place of its score.
void gEnd::showMedalOnGame(const GameLabels& game, const QString& medal) {
    if (game.medal) {
        game.medal->setIcon(service().images.getIcon(QStringLiteral("aw_") + medal));
        game.medal->show();
    }
    if (game.scoreCaption)
        game.scoreCaption->hide();
    if (game.score)
        game.score->hide();
}

QString gEnd::completedText(const QString& pct) const {
    return service().getText(QStringLiteral("menu.completed")) + QLatin1Char(' ') + pct;
}

QString gEnd::bonusText(int bonus) {
    return QStringLiteral("+ ") + QString::number(bonus) + QStringLiteral(" bonus!");
}

void gEnd::showBossResult(const gBoss& boss, bool won, long long seconds,
                          items::gLabel* totalTimeLabel, items::gLabel* totalScoreLabel,
                          int score) {
    auto& s = service();
    const GameLabels game{nullptr, nullptr, nullptr, totalTimeLabel, totalScoreLabel};
    const QString storedPct = s.profile.value(QStringLiteral("pct"));
    PlayedGame played;
    played.gameNumber = -1;
    played.bossId = boss.LVL_ID;
    played.bossType = boss.LVL_TYPE;
    played.won = won;
    played.score = score;
    played.seconds = seconds;
    try {
        result_ = LevelResult::of(storedPlayer(), played, random_);
        const gAch achievements(result_.achievements, *this, s);
        s.dao->together([&] {
            achievements.store();
            s.dao->saveBossResult(s.playerId(), won ? result_.progress.boss() : QString(), won,
                                  result_.totalScore, result_.totalTime);
        });
    } catch (const std::exception& e) {
        console::err(QStringLiteral("boss result not stored: ") + QString::fromUtf8(e.what()));
    }
    s.loadProfile();

    const Labels l = addResultLabels(won, true);
    l.completed->setText(completedText(storedPct));
    l.time->setText(services::AppService::formatTime(seconds));
    l.score->setText(services::AppService::formatNumber(result_.score));
    if (won)
        l.bonus->setText(bonusText(result_.bonus));
    showStoredTotals(game);
}

} // namespace level
