/*
 * Builds the ranking page in one go, inside the constructor: background, title, column heads, nine
 * lines and two buttons. Heads and lines are placed from the same column table, so a heading stays
 * over its values when a column is moved. The scores are read once, so an open page does not
 * follow later changes. Both buttons pass their action word to the service's listener.
 */
#include "layout/menu/HighScores.h"

#include "app/PlayerStore.h"
#include "layout/ScreenFactory.h"
#include "layout/items/gLabel.h"
#include "layout/menu/Controls.h"
#include "services/AppService.h"

namespace menu {
namespace {
layout::ScreenRegistration reg("HighScores", [](const layout::ScreenArgs& a) {
    return new HighScores(*a.service);
});

// x counts from the page's left edge, s.x0; alignment holds a Qt alignment flag as a plain int.
struct Column {
    int x;
    int width;
    int alignment;
};

// Name, share of games won, score and time.
const Column kColumns[4] = {{314, 130, Qt::AlignLeft},
                            {412, 130, Qt::AlignHCenter},
                            {550, 130, Qt::AlignHCenter},
                            {680, 110, Qt::AlignHCenter}};

} // namespace

HighScores::HighScores(services::AppService& s) : gPanel(s) {
    Controls::paintMenuBackground(*this);
    addBackground(QStringLiteral("highscores"), QRect(0, 0, s.width, s.height));

    add(Controls::caption(s.getText(QStringLiteral("menu.highscores")), s.font(36), s.white),
        s.x0 + 404, s.y0 + 126, 250, 50);
    const QStringList heads{s.getText(QStringLiteral("menu.nickname")), QStringLiteral("%"),
                            s.getText(QStringLiteral("menu.score")),
                            s.getText(QStringLiteral("lbl.totaltime"))};
    for (int c = 0; c < 4; ++c)
        add(Controls::caption(heads[c], s.font(16), s.white, kColumns[c].alignment),
            s.x0 + kColumns[c].x, s.y0 + 200, kColumns[c].width, 40);

    const std::vector<app::ScoreLine> lines = app::PlayerStore::highScores(s);
    for (int i = 0; i < 9; ++i) {
        QStringList cells(4, QStringLiteral("-"));
        if (i < static_cast<int>(lines.size())) {
            const app::ScoreLine& line = lines[static_cast<size_t>(i)];
            cells = {line.name, services::AppService::formatPercent(line.pct),
                     services::AppService::formatNumber(line.score),
                     services::AppService::formatTime(line.seconds)};
        }
        addLine(i, cells);
    }

    add(Controls::button(s, s.actionListener, QStringLiteral("MAIN"),
                         s.getText(QStringLiteral("menu.back"))),
        s.x0 + 440, s.y0 + 575, 190, 45);
    // The player's own free play records have a page of their own.
    add(Controls::button(s, s.actionListener, QStringLiteral("BESTS"),
                         s.getText(QStringLiteral("free.bests"))),
        s.x0 + 610, s.y0 + 520, 190, 45);
}

// rank counts from 0. cells must hold four texts in the order of kColumns, because they are
// matched to the columns by index alone.
void HighScores::addLine(int rank, const QStringList& cells) {
    services::AppService& s = service();
    // Rank 0 lies at 235 and rank 8 at 475, so the last box, 40 high, ends at 515, just above the
    // upper button at 520.
    const int y = s.y0 + 235 + 30 * rank;
    // set flush right, against the medal and away from the slate's rim
    add(Controls::caption(QStringLiteral("%1.").arg(rank + 1), s.font(16), s.white, Qt::AlignRight),
        s.x0 + 270, y, 26, 40);
    for (int c = 0; c < 4; ++c)
        add(Controls::caption(cells[c], s.font(16), s.white, kColumns[c].alignment),
            s.x0 + kColumns[c].x, y, kColumns[c].width, 40);
}

} // namespace menu
