/*
 * Draws the campaign map: the stored markers and the player's progress go into MapOpening, which
 * returns a plan of steps, and each step becomes a marker or a hint. In play, a marker sends its
 * action word, with the level's id in it, to the service's listener. In map design mode the level
 * markers get a mover instead of a listener, and SAVE comes back to this panel, which reads the
 * positions off the labels and stores them. Placing and saving must therefore stay exact inverses.
 */
#include "layout/menu/Levels.h"

#include "app/LevelDesign.h"
#include "app/LevelMap.h"
#include "app/PlayerStore.h"
#include "layout/ScreenFactory.h"
#include "layout/gui/MouseLooks.h"
#include "layout/gui/Stage.h"
#include "layout/items/GuideScroll.h"
#include "layout/items/gLabel.h"
#include "rules/level/MapOpening.h"
#include "rules/level/gBoss.h"
#include "services/AppService.h"
#include "util/console/Console.h"

#include <QMessageBox>

namespace menu {

namespace {

static layout::ScreenRegistration reg("Levels", [](const layout::ScreenArgs& a) {
    return new Levels(*a.service);
});

// Markers take their picture's size; these stand in when a picture is missing.
constexpr QSize levelMarkerSize{20, 20};
constexpr QSize bossMarkerSize{120, 120};

// Measures in layout units, not in pixels: a picture 240 pixels wide with a device pixel ratio of
// 2 counts as 120, so its marker is still centred on a dense screen.
QSize sizeOf(const std::optional<QPixmap>& icon, QSize fallback) {
    return icon ? icon->deviceIndependentSize().toSize() : fallback;
}

// The seed's remainder by two picks the bird: seed 6 gives "bird0_", seed 7 gives "bird1_".
QString randomBird(services::AppService& s) {
    return QStringLiteral("bird") + QString::number(s.seed() % 2) + QStringLiteral("_");
}

} // namespace

Levels::Levels(services::AppService& service) : items::gPanel(service) {
    auto& s = service;
    addLevelsBackground();
    const std::vector<app::LevelMarker> markers = app::LevelMap::markers(*s.dao);

    const profile::Progress progress = app::PlayerStore::current(s).progress;
    // A player who has won nothing gets the help text and the fixed arrows; the map designer is
    // left out, since the mode says nothing about that progress.
    const bool firstTime = !progress.anyGameWon() && s.mode != play::Mode::MapDesign;
    if (firstTime) {
        addOverlay(s.getText(QStringLiteral("help4")));
        addFirstTimeArrows();
    }

    // A level step names its marker by row, so these numbers must keep the order of markers.
    const std::vector<int> numbers = app::LevelMap::numbers(markers);
    const std::vector<level::MapOpening::Step> plan =
        level::MapOpening::plan(numbers, progress, s.mode);
    // The first time, four arrows frame level 1 already; the designer needs none.
    const int next =
        firstTime || play::designing(s.mode) ? -1 : level::MapOpening::nextPlayable(plan, progress);
    // next is an index into the plan, not a level number; -1 matches no step, and then no arrow is
    // added.
    for (int i = 0; i < static_cast<int>(plan.size()); ++i) {
        const level::MapOpening::Step& step = plan[static_cast<size_t>(i)];
        // Stays null for a hint and for a boss that could not be loaded, which is why the arrow
        // needs the check below.
        items::gLabel* marker = nullptr;
        switch (step.kind) {
        case level::MapOpening::Kind::Level: {
            const app::LevelMarker& level = markers.at(static_cast<size_t>(step.row));
            marker = addLevelMarker(level.id, level.number, level.x, level.y,
                                    profile::medalName(step.medal));
            break;
        }
        case level::MapOpening::Kind::Boss:
            marker = addBossMarker(step.bossId);
            break;
        case level::MapOpening::Kind::PiecesHint:
            // Both help texts are joined and end in the count, such as "7/24" when seven are
            // found.
            addOverlay(s.getText(QStringLiteral("help6")) + QLatin1Char(' ') +
                       s.getText(QStringLiteral("help7")) + QLatin1Char(' ') +
                       QString::number(step.found) + QStringLiteral("/24"));
            break;
        }
        if (i == next && marker)
            pointAt(*marker);
    }
    addButtons();
}

// The marker must already be placed, as the arrow is worked out from its geometry. That geometry
// includes the page's offset, so s.x0 and s.y0 are not added again. For a marker whose top is at
// 300, the arrow starts at 264 and, being 35 high, stops just short of it.
void Levels::pointAt(const items::gLabel& marker) {
    auto& s = service();
    const QRect m = marker.geometry();
    nextArrow_ = add(new items::gLabel(s.images.getIcon(QStringLiteral("point_bottom"))),
                     m.center().x() - 18, m.top() - 36, 36, 35);
}

void Levels::addOverlay(const QString& text) {
    auto& s = service();
    items::GuideScroll::add(*this, {s.x0 + 240, s.y0 - 30}, randomBird(s), text, 1, s.font(16),
                            s.darkRed);
}

// These positions are fixed and not taken from a marker: the arrows stand round a point near (241,
// 449), so they do not follow when level 1 is moved on the map. The one named for the bottom lies
// above that point and points down at it.
void Levels::addFirstTimeArrows() {
    auto& s = service();
    const struct {
        const char* picture;
        int x, y;
    } arrows[] = {{"point_right", 196, 432},
                  {"point_left", 250, 432},
                  {"point_bottom", 224, 406},
                  {"point_top", 224, 458}};
    for (const auto& a : arrows)
        add(new items::gLabel(s.images.getIcon(QString::fromLatin1(a.picture))), s.x0 + a.x,
            s.y0 + a.y, 36, 35);
}

// x and y give the marker's centre, counted from the page's corner. The action word carries the
// level's id, which savePositions reads back; the number is used just for the spoken name.
items::gLabel* Levels::addLevelMarker(int levelId, int number, int x, int y, const QString& medal) {
    auto& s = service();
    const bool design = play::designing(s.mode);
    const auto normal = s.images.getIcon(medal + QStringLiteral("_"));
    // A designer keeps seeing the medal picture under the pointer; in play it changes to the
    // "none" picture.
    const auto hover = design ? normal : s.images.getIcon(QStringLiteral("none"));
    // In map design mode a marker is moved, not followed.
    gui::MouseListener* listener = s.mode == play::Mode::MapDesign ? nullptr : s.actionListener;
    auto* marker = new items::gLabel(0, hover, normal, listener,
                                     QStringLiteral("LEVEL_") + QString::number(levelId));
    // Numbered from 1, as the level's own screen shows it.
    marker->setSpokenName(QStringLiteral("menu.level"), QString::number(number + 1));
    // The half is rounded down here and again when saving, so odd sizes survive: with x 250 and
    // width 21 the left edge is 240, and 240 + 10 gives 250 back.
    const QSize size = sizeOf(normal, levelMarkerSize);
    add(marker, s.x0 + x - size.width() / 2, s.y0 + y - size.height() / 2, size.width(),
        size.height());
    // Boss badges are not handed to the mover, so they stay where they are.
    if (s.mode == play::Mode::MapDesign)
        mover_.attachComponents({marker});
    levelMarkers_.push_back(marker);
    return marker;
}

// Returns null when the boss cannot be loaded; the error goes to the console and the rest of the
// map is still built.
items::gLabel* Levels::addBossMarker(int bossId) {
    auto& s = service();
    std::shared_ptr<level::gBoss> boss;
    try {
        boss = s.dao->getBoss(bossId);
    } catch (const std::exception& e) {
        console::err(QStringLiteral("boss ") + QString::number(bossId) + QStringLiteral(": ") +
                     QString::fromUtf8(e.what()));
        return nullptr;
    }
    // The trailing underscore marks the resting picture; the same name without it is shown under
    // the pointer.
    const auto normal = s.images.getElemIcon(boss->LVL_TYPE + QStringLiteral("_"), 1);
    const auto hover = s.images.getElemIcon(boss->LVL_TYPE, 1);
    const QSize size = sizeOf(normal, bossMarkerSize);
    auto* badge = new items::gLabel(0, hover, normal, s.actionListener,
                                    QStringLiteral("BOSS_") + QString::number(boss->LVL_ID));
    // Whole-number division gives the spoken number: boss id 30 is read out as 3.
    badge->setSpokenName(QStringLiteral("menu.final"), QString::number(bossId / 10));
    return add(badge, s.x0 + boss->LVL_X - size.width() / 2, s.y0 + boss->LVL_Y - size.height() / 2,
               size.width(), size.height());
}

void Levels::addButtons() {
    auto& s = service();
    auto button = [&](gui::MouseListener* listener, const QString& action, const QString& text) {
        return new items::gLabel(false, -1, s.images.getIcon(QStringLiteral("btn_")),
                                 s.images.getIcon(QStringLiteral("btn")), listener, action, text,
                                 s.font(16), s.darkRed, s.red);
    };
    // Unlike the markers, the buttons do not add s.x0 and s.y0; full screen shifts them 10 to the
    // right and 30 down instead.
    const int dx = s.fullScreen ? 10 : 0;
    const int y = s.fullScreen ? 720 : 690;
    add(button(s.actionListener, QStringLiteral("MAIN"), s.getText(QStringLiteral("menu.back"))),
        820 + dx, y, 190, 45);
    // SAVE is given this panel as its listener, so the mouse handlers at the end of the file
    // answer for it, while MAIN goes to the service's listener.
    if (s.mode == play::Mode::MapDesign)
        add(button(this, QStringLiteral("SAVE"), QStringLiteral("SAVE")), 620 + dx, y, 190, 45);
}

// Markers are written one after another, and an exception ends the loop and passes to the caller.
void Levels::savePositions() {
    auto& s = service();
    for (items::gLabel* marker : levelMarkers_) {
        // The id comes from the label's object name: the part of "LEVEL_12" after the underscore
        // gives 12.
        const int id = marker->objectName().section(QLatin1Char('_'), 1).toInt();
        // The inverse of the placement, so saving an untouched map moves nothing.
        const int x = marker->x() + marker->width() / 2;
        const int y = marker->y() + marker->height() / 2;
        app::LevelDesign::moveMarker(*s.dao, id, x - s.x0, y - s.y0);
    }
}

void Levels::entered(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("on"));
}

void Levels::exited(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("off"));
}

void Levels::pressed(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("down"));
}

// Saving happens on release, not on press. A failure is logged and returns early, so the message
// below appears only after every marker was stored.
void Levels::released(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("on"));
    try {
        savePositions();
    } catch (const std::exception& ex) {
        console::err(QStringLiteral("positions not saved: ") + QString::fromUtf8(ex.what()));
        return;
    }
    // open() returns at once, so the box must outlive this method: it is made on the heap and
    // deletes itself when closed.
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Save"),
                                QStringLiteral("All positions are saved"), QMessageBox::Ok,
                                gui::Stage::hostWindow(this));
    box->setObjectName(QStringLiteral("savedMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace menu
