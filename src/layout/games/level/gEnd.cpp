/*
 * Stores a finished game, then fills the end panel with the stored outcome. A show call keeps the
 * game screen's labels and the played game, then hands the game to attempt_. A stored game comes
 * back to showStored, which adds the achievement cards, the level, loss or boss result and the
 * next-step button; a refusal updates just the totals. Scores, times and totals are read from
 * stored_, so it has to be assigned before the methods that display them run.
 */
#include "layout/games/level/gEnd.h"

#include "layout/games/level/gAch.h"
#include "layout/games/level/gGift.h"
#include "layout/games/level/gStatus.h"
#include "layout/items/gLabel.h"
#include "rules/level/gBoss.h"
#include "rules/level/gLevel.h"
#include "services/AppService.h"

#include <QPainter>

namespace level {

struct gEnd::Labels {
    items::gLabel* completed = nullptr;
    items::gLabel* score = nullptr;
    items::gLabel* time = nullptr;
    items::gLabel* bonus = nullptr;
};

namespace {

// "reactor3" keeps its pieces in the folder of element 3.
QString elementOf(const QString& skin) {
    // "reactor" is seven letters long, so what follows it is the number: "reactor3" becomes
    // "elem3".
    return QStringLiteral("elem") + skin.mid(7);
}

} // namespace

gEnd::gEnd(services::AppService& service, QWidget* parent)
    : items::gPanel(service, parent), draws_(service.seed()),
      attempt_(*this, service,
               {[this](const app::StoredOutcome& o) { showStored(o); },
                [this](const app::StoredOutcome& o) {
                    // Nothing of the game is claimed: the totals stay those stored before it.
                    stored_ = o;
                    // Reads stored_, so the outcome is kept first.
                    showStoredTotals();
                }}) {
    resize(512, 512);
}

void gEnd::paintEvent(QPaintEvent* event) {
    items::gPanel::paintEvent(event);
    // A height of zero means no plate; addResultLabels sets the height together with the labels it
    // has to lie under.
    if (plateHeight_ == 0)
        return;
    // Once the board is gone the result lies over the map: a light plate keeps it readable.
    QPainter painter(this);
    services::AppService::setQualityHints(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 246, 220, 205));
    painter.drawRoundedRect(QRect(116, 28, 280, plateHeight_), 18, 18);
}

// Adds the captions and the banner and returns the labels whose text the caller fills in. The
// bonus label exists on a win only and is null otherwise.
gEnd::Labels gEnd::addResultLabels(bool won, bool boss) {
    auto& s = service();
    // The plate starts at y 28, so after a loss it ends at 293, just below the time value, whose
    // box ends at 275.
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
    // Only a lost boss fight moves the banner up to 321.
    const int bannerY = won || !boss ? 370 : 321;
    add(new items::gLabel(s.images.getIcon(won ? QStringLiteral("game") : QStringLiteral("game_"))),
        9, bannerY, 500, 155);
    return l;
}

void gEnd::showGameResult(items::gLabel* scoreCaption, items::gLabel* scoreLabel,
                          items::gLabel* medalLabel, int gameNumber, const gLevel& level, bool won,
                          long long seconds, items::gLabel* totalTimeLabel,
                          items::gLabel* totalScoreLabel, int score) {
    // The outcome steps read these labels and played_, so both are set before the attempt runs.
    game_ = GameLabels{scoreCaption, scoreLabel, medalLabel, totalTimeLabel, totalScoreLabel};
    // Built once per call: a retry submits the copy that attempt_ keeps instead of making the game
    // again.
    played_ = app::PlayedGame::levelGame(level, gameNumber, won, score, seconds, draws_);
    attempt_.run(played_);
}

void gEnd::showBossResult(const gBoss& boss, bool won, long long seconds,
                          items::gLabel* totalTimeLabel, items::gLabel* totalScoreLabel,
                          int score) {
    // A boss fight has no score caption, score or medal label to swap, so those stay null and just
    // the totals are updated.
    game_ = GameLabels{nullptr, nullptr, nullptr, totalTimeLabel, totalScoreLabel};
    played_ = app::PlayedGame::bossFight(boss, won, score, seconds);
    attempt_.run(played_);
}

void gEnd::showStored(const app::StoredOutcome& outcome) {
    stored_ = outcome;
    // The cards stack in the order they are made: achievements over the medal and gift.
    const gAch cards(stored_.result.achievements, *this, service());
    // The boss test comes first because showBoss handles both a win and a loss; the won flag then
    // separates the two level results.
    if (played_.boss())
        showBoss();
    else if (played_.game.won)
        showLevelResult();
    else
        showLoss();
    addNextStep();
    // Sent last, so a listener finds the result and the next-step button already on the panel.
    emit resultStored();
}

void gEnd::addNextStep() {
    auto& s = service();
    const NextStep& step = stored_.next;
    // The game (1..3) or the boss the panel shows the end of.
    const int played = played_.boss() ? played_.game.bossId : played_.game.gameNumber;
    QString action;
    QString textId;
    // Each case gives the button an action name and a text. After game 2, a chest step for game 2
    // gives "CHEST_2" with the "again" text, while one for game 3 gives "CHEST_3" with the "next
    // chest" text. Boss steps compare the boss id in the same way.
    switch (step.kind) {
    case NextStep::Kind::Chest:
        action = QStringLiteral("CHEST_") + QString::number(step.game);
        textId =
            step.game == played ? QStringLiteral("menu.again") : QStringLiteral("menu.nextchest");
        break;
    case NextStep::Kind::Level:
        // The level id comes from the outcome itself, not from the step as the chest and boss
        // numbers do.
        action = QStringLiteral("LEVEL_") + QString::number(stored_.nextLevelId);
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
    next_ = add(new items::gLabel(false, -1, s.images.getIcon(QStringLiteral("btn_")),
                                  s.images.getIcon(QStringLiteral("btn")), s.actionListener, action,
                                  s.getText(textId), s.font(16), s.darkRed, s.red),
                161, 535, 190, 45);
    next_->setDefaultButton(true);
}

void gEnd::showLevelResult() {
    auto& s = service();
    const LevelResult& r = stored_.result;
    // The medal and gift cards are made hidden and shown once they are filled.
    auto* status = new gStatus(*this, s);
    status->hide();
    auto* giftCard = new gGift(*this, s);
    giftCard->hide();

    const Labels l = addResultLabels(true, false);
    // The same code field names a puzzle piece or a piece of gear, and the piece flag decides
    // which. Without the flag, an empty code means no gift and the card stays hidden.
    if (r.gift.piece) {
        giftCard->showPiece(s.getText(QStringLiteral("gift.puzz")),
                            s.images.getPieceIcon(elementOf(played_.skin), r.gift.code));
        giftCard->show();
    } else if (!r.gift.code.isEmpty()) {
        giftCard->showGear(s.getText(QStringLiteral("gift.gear")),
                           s.images.getGiftIcon(stored_.player.doll, r.gift.code));
        giftCard->show();
    }
    l.completed->setText(completedText());
    l.bonus->setText(bonusText(r.bonus));
    l.score->setText(services::AppService::formatNumber(r.score));
    l.time->setText(services::AppService::formatTime(r.seconds));
    showStoredTotals();

    // One name serves the picture on the game screen and the status card, so the two agree.
    const QString medal = profile::medalName(r.medal);
    showMedalOnGame(medal);
    status->setMedal(medal);
    status->show();
}

void gEnd::showLoss() {
    const Labels l = addResultLabels(false, false);
    l.score->setText(services::AppService::formatNumber(stored_.result.score));
    l.time->setText(services::AppService::formatTime(stored_.result.seconds));
    l.completed->setText(completedText());
    // A loss also replaces the score on the game screen, with the picture "aw_none".
    showMedalOnGame(QStringLiteral("none"));
    showStoredTotals();
}

void gEnd::showBoss() {
    const Labels l = addResultLabels(stored_.result.won, true);
    l.completed->setText(completedText());
    l.time->setText(services::AppService::formatTime(stored_.result.seconds));
    l.score->setText(services::AppService::formatNumber(stored_.result.score));
    // The same flag made the labels above, so the bonus label is non-null exactly when this test
    // passes.
    if (stored_.result.won)
        l.bonus->setText(bonusText(stored_.result.bonus));
    showStoredTotals();
}

void gEnd::showStoredTotals() {
    // Serves stored and refused games alike, since both leave their player totals in stored_. A
    // label the game screen did not pass is skipped.
    if (game_.totalTime)
        game_.totalTime->setText(services::AppService::formatTime(stored_.player.totalTime));
    if (game_.totalScore)
        game_.totalScore->setText(services::AppService::formatNumber(stored_.player.totalScore));
}

// The game screen's medal picture takes the place of its score.
void gEnd::showMedalOnGame(const QString& medal) {
    // Each label is tested by itself, so a screen may pass some of them and leave out the others.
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
    return service().getText(QStringLiteral("menu.completed")) + QLatin1Char(' ') +
           services::AppService::formatPercent(stored_.player.progress.pct());
}

// The bonus is part of the game score above it: the line says which part.
QString gEnd::bonusText(int bonus) const {
    // arg puts the signed number at the place marker inside the translated text, so the
    // translation decides where it stands; a bonus of 50 goes in as "+50".
    return service()
        .getText(QStringLiteral("lbl.winbonus"))
        .arg(QStringLiteral("+") + services::AppService::formatNumber(bonus));
}

} // namespace level
