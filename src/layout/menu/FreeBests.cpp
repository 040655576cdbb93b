#include "layout/menu/FreeBests.h"

#include "app/GameCatalog.h"
#include "app/PlayerStore.h"
#include "layout/ScreenFactory.h"
#include "layout/items/gLabel.h"
#include "layout/menu/Controls.h"
#include "services/AppService.h"

#include <algorithm>

namespace menu {
namespace {
layout::ScreenRegistration reg("FreeBests", [](const layout::ScreenArgs& a) {
    return new FreeBests(*a.service, a.page);
});

// x counts from the service's x0. Columns on one page follow each other without gaps: 230 + 125 =
// 355 and 355 + 80 = 435.
struct Column {
    int x;
    int width;
    int alignment;
};

// Game, size and difficulty on the left page; won of played, best time and best score
// on the right one.
const Column kColumns[6] = {{230, 125, Qt::AlignLeft},    {355, 80, Qt::AlignHCenter},
                            {435, 95, Qt::AlignHCenter},  {548, 82, Qt::AlignHCenter},
                            {630, 105, Qt::AlignHCenter}, {735, 105, Qt::AlignHCenter}};

// A game the catalog does not know shows a dash, so its row still appears.
QString gameText(const services::AppService& s, freeplay::Game game) {
    const app::GameDescriptor* described = app::GameCatalog::of(game);
    return described ? s.getText(described->titleId) : QStringLiteral("-");
}

QString difficultyText(const services::AppService& s, freeplay::Game game,
                       freeplay::Difficulty difficulty) {
    const int level = static_cast<int>(difficulty);
    // A game without difficulties shows none; a row the game did not write (another
    // version, a hand edit) shows as unknown.
    const freeplay::GameRules* rules = freeplay::GameRules::of(game);
    // The level becomes an index into three texts below, so just 0 to 2 may pass.
    if (!rules || !rules->difficulties || level < 0 || level > 2)
        return QStringLiteral("-");
    const char* const ids[] = {"free.easy", "free.normal", "free.hard"};
    return s.getText(QString::fromLatin1(ids[level]));
}

} // namespace

FreeBests::FreeBests(services::AppService& s, int page) : gPanel(s) {
    Controls::paintMenuBackground(*this);
    Controls::addTitle(*this, QStringLiteral("free.bests"));
    add(Controls::caption(app::PlayerStore::current(s).name, s.font(22), s.red), s.x0 + 560,
        s.y0 + 100, 250, 50);
    addRow(0, {s.getText(QStringLiteral("free.game")), s.getText(QStringLiteral("free.sizehead")),
               s.getText(QStringLiteral("free.difficulty")), s.getText(QStringLiteral("free.won")),
               s.getText(QStringLiteral("free.besttime")),
               s.getText(QStringLiteral("free.bestscore"))});

    // For player id -1 the store is not asked, and the empty list leads to the "free.none" line
    // further down.
    const std::vector<freeplay::Record> records =
        s.playerId() == -1 ? std::vector<freeplay::Record>{} : s.dao->getFreeBests(s.playerId());
    // Rounds up: 11 records give 21 / 11 = 1 page, 12 give 22 / 11 = 2. No records would give 0,
    // which is raised to 1 so that the clamp below has a valid range.
    const int pages =
        std::max(1, static_cast<int>((records.size() + rowsPerPage - 1) / rowsPerPage));
    page = std::clamp(page, 0, pages - 1);
    for (int line = 0; line < rowsPerPage; ++line) {
        const size_t at = static_cast<size_t>(page * rowsPerPage + line);
        if (at >= records.size())
            break;
        const auto& r = records[at];
        // Both places marked %1 take the same number, so size 8 reads 8×8. Time and score are
        // optional, and a missing one shows as a dash.
        addRow(line + 1, {gameText(s, r.game), QStringLiteral("%1\u00d7%1").arg(r.size),
                          difficultyText(s, r.game, r.difficulty),
                          QStringLiteral("%1 / %2").arg(r.best.won).arg(r.best.played),
                          r.best.seconds ? services::AppService::formatTime(*r.best.seconds)
                                         : QStringLiteral("-"),
                          r.best.score ? services::AppService::formatNumber(*r.best.score)
                                       : QStringLiteral("-")});
    }
    if (records.empty())
        add(Controls::caption(s.getText(QStringLiteral("free.none")), s.font(16), s.darkRed),
            s.x0 + 260, s.y0 + 220, 250, 40);

    // Pages of rows, turned with the tutorial's arrows.
    const auto arrow = [&](int to, const QString& picture, const QString& nameId, int x) {
        // The target page travels in the action name, counted from 0: BESTS2 asks for the third
        // page. The arrow has no text, so it gets a spoken name.
        auto* button =
            add(new items::gLabel(false, -1, s.images.getIcon(picture + QStringLiteral("_")),
                                  s.images.getIcon(picture), s.actionListener,
                                  QStringLiteral("BESTS%1").arg(to), QString(), s.font(16),
                                  s.darkRed, s.red),
                s.x0 + x, s.y0 + 580, 36, 35);
        button->setSpokenName(nameId);
    };
    // An arrow appears only where a page lies that way: 23 records make 3 pages, so page 0 has
    // next, page 1 both and page 2 previous.
    if (page > 0)
        arrow(page - 1, QStringLiteral("btnl"), QStringLiteral("lbl.previous"), 380);
    if (page + 1 < pages)
        arrow(page + 1, QStringLiteral("btnr"), QStringLiteral("lbl.next"), 690);
    add(Controls::button(s, s.actionListener, QStringLiteral("SCORES"),
                         s.getText(QStringLiteral("menu.back3"))),
        s.x0 + 440, s.y0 + 575, 190, 45);
}

void FreeBests::addRow(int line, const QStringList& cells) {
    services::AppService& s = service();
    const int y = s.y0 + (line == 0 ? 160 : 170 + 30 * line);
    for (int c = 0; c < 6; ++c)
        add(Controls::caption(cells[c], s.font(14), line == 0 ? s.darkRed : s.red,
                              kColumns[c].alignment),
            s.x0 + kColumns[c].x, y, kColumns[c].width, 34);
}

} // namespace menu
