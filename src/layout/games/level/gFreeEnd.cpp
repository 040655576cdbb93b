/*
 * Stores a finished free-play game and, once that has succeeded, draws its result on the panel.
 * The constructor gives the game to attempt_, whose callback brings the outcome to showStored;
 * there the records before and after the game are kept and compared, and the labels and the two
 * buttons are added. stored_ ties this to painting: until showStored has set it, paintEvent lays
 * no plate.
 */
#include "layout/games/level/gFreeEnd.h"

#include "layout/items/gLabel.h"
#include "services/AppService.h"

#include <QDate>
#include <QPainter>

namespace level {

// attempt_ is declared after the other fields, so the records, the flag and the button pointers
// have their first values before a callback can write to them.
gFreeEnd::gFreeEnd(services::AppService& service, const freeplay::Puzzle& puzzle, bool won,
                   long long seconds, int score)
    : items::gPanel(service), puzzle_(puzzle), won_(won), seconds_(seconds), score_(score),
      attempt_(*this, service,
               {[this](const app::StoredOutcome& o) { showStored(o); },
                [](const app::StoredOutcome&) {}}) {
    resize(512, 700);
    attempt_.run(app::PlayedGame::freeBoard(puzzle, won, score, seconds));
}

void gFreeEnd::showStored(const app::StoredOutcome& outcome) {
    before_ = outcome.before;
    after_ = outcome.after;
    stored_ = true;
    services::AppService& s = service();
    update(); // the plate under the result
    // Compares the two stored records, so whether a best was beaten is decided by the store's
    // outcome and not by score_ or seconds_.
    const freeplay::Best::Beaten beaten = freeplay::Best::beaten(before_, after_);

    const auto text = [&](const QString& t, const QColor& colour, int size = 20) {
        return new items::gLabel(Qt::AlignHCenter, t, s.font(size), colour, colour);
    };
    add(text(s.getText(won_ ? QStringLiteral("menu.victory") : QStringLiteral("menu.fail")), s.red,
             24),
        126, 36, 250, 50);
    // Gives an empty text when the record holds no value, which leaves the third row of the line
    // blank.
    const auto bestOf = [&](const std::optional<long long>& value, bool time) {
        return value ? s.getText(QStringLiteral("free.best")) + QStringLiteral(" ") +
                           (time ? services::AppService::formatTime(*value)
                                 : services::AppService::formatNumber(*value))
                     : QString();
    };
    addLine(96, QStringLiteral("menu.score"), services::AppService::formatNumber(score_),
            beaten.score,
            bestOf(after_.score ? std::optional<long long>(*after_.score) : std::nullopt, false));
    addLine(206, QStringLiteral("lbl.leveltime"), services::AppService::formatTime(seconds_),
            beaten.time, bestOf(after_.seconds, true));
    if (puzzle_.isOfDay(QDate::currentDate()))
        add(text(s.getText(QStringLiteral("free.day")), s.darkRed, 16), 126, 306, 250, 30);

    const auto button = [&](const QString& action, const QString& textId, int y) {
        return add(new items::gLabel(false, -1, s.images.getIcon(QStringLiteral("btn_")),
                                     s.images.getIcon(QStringLiteral("btn")), s.actionListener,
                                     action, s.getText(textId), s.font(16), s.darkRed, s.red),
                   161, y, 190, 45);
    };
    another_ = button(QStringLiteral("FREE_ANOTHER"), QStringLiteral("free.another"), 356);
    another_->setDefaultButton(true);
    back_ = button(QStringLiteral("FREEPLAY"), QStringLiteral("menu.back3"), 406);
}

void gFreeEnd::addLine(int y, const QString& captionId, const QString& value, bool newBest,
                       const QString& best) {
    services::AppService& s = service();
    const auto text = [&](const QString& t, const QColor& colour, int size) {
        return new items::gLabel(Qt::AlignHCenter, t, s.font(size), colour, colour);
    };
    // Three rows at y, y + 30 and y + 62: the score's line puts them at 96, 126 and 158 and ends
    // at 188, before the time's line at 206.
    add(text(s.getText(captionId), s.darkRed, 20), 126, y, 250, 37);
    add(text(value, s.red, 20), 126, y + 30, 250, 37);
    // A new best says so; otherwise the best to beat stands under the result.
    add(text(newBest ? s.getText(QStringLiteral("free.newbest")) : best,
             newBest ? s.red : s.darkRed, 16),
        126, y + 62, 250, 30);
}

void gFreeEnd::paintEvent(QPaintEvent* event) {
    items::gPanel::paintEvent(event);
    if (!stored_)
        return; // the card of the refusal has its own
    // The result lies over the map: a light plate keeps it readable, as at a level's end.
    QPainter painter(this);
    services::AppService::setQualityHints(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 246, 220, 205));
    // Reaches down to 468, past the last button, which ends at 406 + 45 = 451.
    painter.drawRoundedRect(QRect(116, 28, 280, 440), 18, 18);
}

} // namespace level
