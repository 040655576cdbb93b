#include "layout/games/level/gEnd.h"

#include "layout/games/level/gAch.h"
#include "layout/games/level/gBoss.h"
#include "layout/games/level/gGift.h"
#include "layout/games/level/gLevel.h"
#include "layout/games/level/gStatus.h"
#include "layout/items/gLabel.h"
#include "services/AppService.h"
#include "services/ProfileProgress.h"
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

void showTotals(services::AppService& s, const gEnd::GameLabels& game, long long totalTime,
                long long totalScore) {
    if (game.totalTime)
        game.totalTime->setText(services::AppService::formatTime(totalTime));
    if (game.totalScore)
        game.totalScore->setText(services::AppService::formatNumber(totalScore));
    s.profile.insert(QStringLiteral("totalTime"), QString::number(totalTime));
    s.profile.insert(QStringLiteral("totalScore"), QString::number(totalScore));
}

// The game screen's medal picture takes the place of its score.
void showMedalOnGame(services::AppService& s, const gEnd::GameLabels& game, const QString& name) {
    if (game.medal) {
        game.medal->setIcon(s.images.getIcon(QStringLiteral("aw_") + name));
        game.medal->show();
    }
    if (game.scoreCaption)
        game.scoreCaption->hide();
    if (game.score)
        game.score->hide();
}

} // namespace

gEnd::gEnd(services::AppService& service, QWidget* parent)
    : items::gPanel(service, parent), random_(std::random_device{}()) {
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

int gEnd::drawWinBonus() {
    return 400 + std::uniform_int_distribution<int>(0, 199)(random_);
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
    const GameLabels game{scoreCaption, scoreLabel, medalLabel, totalTimeLabel, totalScoreLabel};
    try {
        if (won)
            recordWin(game, gameNumber, level, seconds, score);
        else
            recordLoss(game, seconds, score);
    } catch (const std::exception& e) {
        console::err(QStringLiteral("level result not stored: ") + QString::fromUtf8(e.what()));
    }
    // From the database again: a lost game keeps only its time, and whatever a failed
    // save did not store is not believed either.
    service().loadProfile();
}

void gEnd::recordLoss(const GameLabels& game, long long seconds, int score) {
    auto& s = service();
    const long long totalScore = profileNumber(s, QStringLiteral("totalScore")) + score;
    const long long totalTime = profileNumber(s, QStringLiteral("totalTime")) + seconds;
    const Labels l = addResultLabels(false, false);
    l.score->setText(services::AppService::formatNumber(score));
    l.time->setText(services::AppService::formatTime(seconds));
    l.completed->setText(completedText());
    showMedalOnGame(s, game, QStringLiteral("none"));
    // An empty prc list tells the save that only the play time counts.
    s.dao->saveLevelResult(s.getProfileInt(QStringLiteral("id")), QString(), QStringLiteral("0"),
                           QString(), QString(), QString(), totalScore, totalTime);
}

void gEnd::recordWin(const GameLabels& game, int gameNumber, const gLevel& level, long long seconds,
                     int score) {
    auto& s = service();
    const int id = s.getProfileInt(QStringLiteral("id"));
    const int bonus = drawWinBonus();
    score += bonus;
    const long long totalScore = profileNumber(s, QStringLiteral("totalScore")) + score;
    const long long totalTime = profileNumber(s, QStringLiteral("totalTime")) + seconds;

    services::ProfileProgress progress(s.profile);
    const services::ProfileProgress::Gift gift =
        progress.recordWin(level.number, gameNumber, level.gift);
    const QString medal = progress.medal(level.number);
    // The check sees this game's medal, so the game that completes the campaign's medals
    // earns their achievements.
    s.profile.insert(QStringLiteral("cmp"), progress.cmp());
    const gAch achievements(gameNumber, totalTime, totalScore, *this, nullptr, s);
    auto* status = new gStatus(*this, s);
    status->hide();
    auto* giftCard = new gGift(*this, s);
    giftCard->hide();

    const Labels l = addResultLabels(true, false);
    const int doll = s.getProfileInt(QStringLiteral("doll_id"));
    if (gift.piece) {
        giftCard->showPiece(
            s.getText(QStringLiteral("gift.puzz")),
            s.images.getPieceIcon(QStringLiteral("elem") + level.skin.mid(7), gift.code));
        s.profile.insert(QStringLiteral("found"), progress.found());
        giftCard->show();
    } else if (!gift.code.isEmpty()) {
        giftCard->showGear(s.getText(QStringLiteral("gift.gear")),
                           s.images.getGiftIcon(doll, gift.code));
        giftCard->show();
    }

    const QString pct = services::ProfileProgress::pctText(progress.pct());
    s.profile.insert(QStringLiteral("pct"), pct + QStringLiteral("%"));
    s.profile.insert(QStringLiteral("prc"), progress.prc());
    s.profile.insert(QStringLiteral("puzz"), progress.puzz());
    l.completed->setText(completedText());
    l.bonus->setText(bonusText(bonus));
    l.score->setText(services::AppService::formatNumber(score));
    l.time->setText(services::AppService::formatTime(seconds));
    showTotals(s, game, totalTime, totalScore);

    showMedalOnGame(s, game, medal);
    status->setMedal(medal);
    status->show();

    // The gift, the achievements and the result that earned them are stored together or
    // not at all: a gift alone would come again with the next win, a result alone would
    // lose it.
    s.dao->together([&] {
        achievements.store();
        storeGift(id, doll, level, gift);
        s.dao->saveLevelResult(id, progress.prc(), pct, progress.cmp(), progress.puzz(),
                               gift.piece ? progress.found() : QString(), totalScore, totalTime);
    });
}

void gEnd::storeGift(int id, int doll, const gLevel& level,
                     const services::ProfileProgress::Gift& gift) {
    auto& dao = *service().dao;
    if (gift.piece) {
        dao.addPuzzlePiece(id, level.skin, gift.code);
    } else if (!gift.code.isEmpty()) {
        dao.addGear(id, doll, gift.code);
        if (gift.code == QLatin1String("cloak1"))
            dao.addGear(id, doll, QStringLiteral("cloak2"));
    }
}

QString gEnd::completedText() const {
    return service().getText(QStringLiteral("menu.completed")) + QLatin1Char(' ') +
           service().profile.value(QStringLiteral("pct"));
}

QString gEnd::bonusText(int bonus) {
    return QStringLiteral("+ ") + QString::number(bonus) + QStringLiteral(" bonus!");
}

void gEnd::showBossResult(const gBoss& boss, bool won, long long seconds,
                          items::gLabel* totalTimeLabel, items::gLabel* totalScoreLabel,
                          int score) {
    auto& s = service();
    const GameLabels game{nullptr, nullptr, nullptr, totalTimeLabel, totalScoreLabel};
    try {
        // The boss bonus counts like any other points of this game, so the check below
        // sees the total the player ends up with.
        const int bonus = won ? bossBonus : 0;
        const long long totalScore = profileNumber(s, QStringLiteral("totalScore")) + score + bonus;
        const long long totalTime = profileNumber(s, QStringLiteral("totalTime")) + seconds;
        const gAch achievements(-1, totalTime, totalScore, *this, &boss, s);

        const Labels l = addResultLabels(won, true);
        l.completed->setText(completedText());
        l.time->setText(services::AppService::formatTime(seconds));
        QString bossList;
        if (won) {
            services::ProfileProgress progress(s.profile);
            progress.recordBossWin(boss.LVL_ID / 10);
            bossList = progress.boss();
            s.profile.insert(QStringLiteral("boss"), bossList);
            l.bonus->setText(bonusText(bonus));
            l.score->setText(services::AppService::formatNumber(score + bonus));
            showTotals(s, game, totalTime, totalScore);
        } else {
            l.score->setText(services::AppService::formatNumber(score));
        }
        s.dao->together([&] {
            achievements.store();
            s.dao->saveBossResult(s.getProfileInt(QStringLiteral("id")), bossList, won,
                                  totalScore, totalTime);
        });
    } catch (const std::exception& e) {
        console::err(QStringLiteral("boss result not stored: ") + QString::fromUtf8(e.what()));
    }
    s.loadProfile();
}

} // namespace level
