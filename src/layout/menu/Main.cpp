/*
 * Builds the main menu from the stored player: a note on unreadable data if there is any, the
 * entries, the totals, and then a welcome or the player's figure. It is all done in the
 * constructor, and the parts read the current player for themselves, so the page shows the state
 * at the time it was made. Presses are not handled here: the entries and the closing button send
 * their action words to the service's listener.
 */
#include "layout/menu/Main.h"

#include "app/PlayerStore.h"
#include "layout/ScreenFactory.h"
#include "layout/items/TotalsColumn.h"
#include "layout/items/gLabel.h"
#include "layout/items/gTextZone.h"
#include "layout/menu/Avatar.h"
#include "layout/menu/Controls.h"
#include "layout/menu/DamagedNote.h"
#include "services/AppService.h"

namespace menu {
namespace {
layout::ScreenRegistration reg("Main",
                               [](const layout::ScreenArgs& a) { return new Main(*a.service); });
} // namespace

// The generator is seeded before the body runs, because addWelcome, called from there, draws on
// it.
Main::Main(services::AppService& s) : gPanel(s), random_(s.seed()) {
    Controls::paintMenuBackground(*this);
    // Added first, so that it lies above everything else.
    if (const QStringList damaged = s.takeDamagedFields(); !damaged.isEmpty())
        addDamagedNote(damaged);
    addMenu();
    addTotals();
    // One of two things fills the page: without a current player the welcome is added and doll_
    // stays null, otherwise the figure is added and kept.
    const app::Player player = app::PlayerStore::current(s);
    if (!player.current)
        addWelcome();
    else
        doll_ = Avatar::addTo(*this, player);
}

// Adding an entry takes a line in the table and an action word that the service's listener knows.
void Main::addMenu() {
    services::AppService& s = service();
    struct Entry {
        const char* action;
        // Held as a QString because the first entry's text id is worked out from the player at run
        // time; the action words are plain literals.
        QString textId;
        int y;
    };
    // The steps between the heights are uneven, from 30 to 40, while a box is 37 high: the one at
    // 300 ends at 337 and overlaps the next, at 330, by 7.
    const Entry entries[] = {
        {"LEVELS", Controls::playTextId(app::PlayerStore::current(s)), 115},
        {"FREEPLAY", QStringLiteral("free.title"), 150},
        {"ACHIEVEMENTS", QStringLiteral("menu.achievements"), 185},
        {"PROFILES", QStringLiteral("menu.players"), 225},
        {"SCORES", QStringLiteral("menu.highscores"), 260},
        {"HELP", QStringLiteral("menu.help"), 300},
        {"STORY", QStringLiteral("menu.story"), 330},
        {"CREDITS", QStringLiteral("menu.credits"), 360},
    };
    for (const Entry& e : entries)
        add(Controls::entry(s, s.actionListener, QString::fromLatin1(e.action),
                            s.getText(e.textId)),
            s.x0 + 580, s.y0 + e.y, 200, 37);
    add(Controls::button(s, s.actionListener, QStringLiteral("BOOK"),
                         s.getText(QStringLiteral("menu.close"))),
        s.x0 + 440, s.y0 + 575, 190, 45);
}

void Main::addTotals() {
    services::AppService& s = service();
    const app::Player p = app::PlayerStore::current(s);
    add(Controls::caption(s.getText(QStringLiteral("menu.completed")) + QLatin1Char(' ') +
                              services::AppService::formatPercent(p.progress.pct()),
                          s.font(16), s.red),
        s.x0 + 560, s.y0 + 410, 250, 30);
    items::TotalsColumn::add(*this, {.score = {545, 447},
                                     .time = {665, 447},
                                     .valueDrop = 21,
                                     .fontSize = 16,
                                     .valueColour = s.darkRed});
    // Without a stored player the welcome word takes the place of the name, so the heading is
    // still filled.
    const QString name = p.exists() ? p.name : s.getText(QStringLiteral("menu.welcome"));
    add(Controls::caption(name, s.font(22), s.red), s.x0 + 266, s.y0 + 100, 250, 50);
}

// Turns column names into words a player understands. The constructor calls this only with at
// least one column, so the note has something to list.
void Main::addDamagedNote(const QStringList& columns) {
    services::AppService& s = service();
    // The player's words for the stored columns, each named once.
    const auto wordsFor = [](const QString& column) {
        if (column == QLatin1String("SCORE"))
            return QStringLiteral("damaged.field.score");
        if (column == QLatin1String("PLAYTIME"))
            return QStringLiteral("damaged.field.time");
        if (column == QLatin1String("NAME"))
            return QStringLiteral("damaged.field.name");
        if (column == QLatin1String("PCT"))
            return QStringLiteral("damaged.field.share");
        // These six columns share one wording. Any column not matched in this function counts as
        // settings, so a new one lands there until it gets a case of its own.
        const QStringList lists = {"SEQ", "PRC", "PUZZ", "CMP", "BOSS", "FND"};
        return lists.contains(column) ? QStringLiteral("damaged.field.levels")
                                      : QStringLiteral("damaged.field.settings");
    };
    QStringList fields;
    // Duplicates are found by the translated words, not by the column: SEQ, SCORE and PRC give two
    // entries, levels then score, in the order they first appear.
    for (const QString& column : columns)
        if (const QString words = s.getText(wordsFor(column)); !fields.contains(words))
            fields << words;
    damagedNote_ = add(new DamagedNote(s, s.getText(QStringLiteral("damaged.part.title")),
                                       s.getText(QStringLiteral("damaged.part.told")),
                                       fields.join(QStringLiteral(", "))),
                       s.x0 + 235, s.y0 + 150, DamagedNote::width, DamagedNote::height);
}

// Shown when nobody is logged in. The entry carries the same action as the players entry of the
// menu, under another text, so both lead to the same place.
void Main::addWelcome() {
    services::AppService& s = service();
    Controls::addGuide(*this, QStringLiteral("help1"), random_);
    // The arrow starts at 450, at the lower edge of the entry, which spans 420 to 457, and points
    // up at it.
    add(Controls::picture(s, QStringLiteral("point_top")), s.x0 + 360, s.y0 + 450, 36, 35);
    add(Controls::picture(s, QStringLiteral("shield")), s.x0 + 253, s.y0 + 150, 262, 262);
    add(Controls::entry(s, s.actionListener, QStringLiteral("PROFILES"),
                        s.getText(QStringLiteral("menu.new"))),
        s.x0 + 283, s.y0 + 420, 200, 37);
}

} // namespace menu
