/*
 * Builds the captions and values of a player's totals from the current player's stored record. The
 * caller passes a Look, perhaps from leftPanel(), and gets back the two value labels.
 */
#include "layout/items/TotalsColumn.h"

#include "app/PlayerStore.h"
#include "layout/items/gLabel.h"
#include "layout/items/gPanel.h"
#include "services/AppService.h"

namespace items {

TotalsColumn::Look TotalsColumn::leftPanel(const QColor& valueColour) {
    // The value sits valueDrop below its caption, so the score caption at 389 has its value at
    // 411.
    return {.score = {153, 389},
            .time = {153, 451},
            .valueDrop = 22,
            .fontSize = 18,
            .valueColour = valueColour};
}

TotalsColumn::Values TotalsColumn::add(gPanel& panel, const Look& look) {
    services::AppService& s = panel.service();
    const QFont font = s.font(look.fontSize);
    const QPoint origin(s.x0, s.y0);
    // Adds the caption first and returns only the value's label; `at` is a copy, so shifting it
    // leaves the Look untouched.
    const auto pair = [&](const QString& captionId, const QString& value, QPoint at) {
        at += origin;
        panel.add(new gLabel(Qt::AlignHCenter, s.getText(captionId), font, s.darkRed, s.darkRed),
                  at.x(), at.y(), width, height);
        return panel.add(
            new gLabel(Qt::AlignHCenter, value, font, look.valueColour, look.valueColour), at.x(),
            at.y() + look.valueDrop, width, height);
    };
    const app::Player player = app::PlayerStore::current(s);
    Values v{};
    // The score pair must come before the time pair to keep the stacking order.
    v.score = pair(QStringLiteral("lbl.totalscore"),
                   services::AppService::formatNumber(player.totalScore), look.score);
    v.time = pair(QStringLiteral("lbl.totaltime"),
                  services::AppService::formatTime(player.totalTime), look.time);
    return v;
}

} // namespace items
