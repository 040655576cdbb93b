#include "layout/menu/Treasures.h"

#include "app/PlayerStore.h"
#include "layout/ScreenFactory.h"
#include "layout/gui/MouseLooks.h"
#include "layout/items/TotalsColumn.h"
#include "layout/items/gLabel.h"
#include "layout/items/gTextZone.h"
#include "rules/level/gLevel.h"
#include "rules/profile/Campaign.h"
#include "services/AppService.h"

#include <iterator>
#include <stdexcept>

namespace menu {

namespace {

static layout::ScreenRegistration reg("Treasures", [](const layout::ScreenArgs& a) {
    // The constructor reads level_->number without a test, so a missing level has to stop here.
    if (!a.level)
        throw std::invalid_argument("the level screen needs a level");
    return new Treasures(a.level, *a.service);
});

// Both the bag's action and the object name by which isBag and pressed know it, so the two must
// stay the same.
const QString bagAction = QStringLiteral("PUZZLEBAG");

} // namespace

Treasures::Treasures(std::shared_ptr<level::gLevel> level, services::AppService& service)
    : items::gPanel(service), level_(std::move(level)) {
    auto& s = service;
    addLevelsBackground();
    addBackground(QStringLiteral("panel"), QRect(0, 0, s.width, s.height));
    addBackground(QStringLiteral("boxes"), QRect(s.x0 + 370, s.y0 + 260, 500, 300));
    storyText_ = s.getStoryText(level_->number + 1);

    if (!app::PlayerStore::current(s).progress.anyGameWon() && s.mode != play::Mode::MapDesign)
        addFirstTimeArrows();
    addChests();
    addInfoColumn();
    addStoryAndBag();
}

void Treasures::addFirstTimeArrows() {
    auto& s = service();
    const QPoint at[] = {{490, 315}, {625, 250}, {730, 340}};
    for (const QPoint& p : at)
        add(new items::gLabel(s.images.getIcon(QStringLiteral("point_bottom"))), s.x0 + p.x(),
            s.y0 + p.y(), 36, 35);
}

void Treasures::addChests() {
    auto& s = service();
    const struct {
        const char* picture;
        QRect bounds;
    } chests[] = {{"chest1", {404, 330, 185, 176}},
                  {"chest3", {664, 349, 185, 174}},
                  {"chest2", {573, 228, 138, 168}}};
    static_assert(std::size(chests) == profile::Campaign::chests);
    const int n = level_->number;
    const profile::Progress progress = app::PlayerStore::current(s).progress;
    for (int k = 0; k < profile::Campaign::chests; ++k) {
        const QString game = QString::number(progress.gameBehind(n, k));
        // In board design mode every game must stay playable.
        if (progress.won(n, k) && s.mode != play::Mode::BoardDesign)
            level_->gameStates[game] = QStringLiteral("1");
        const bool open = level_->gameStates.value(game) == QLatin1String("1");
        const QString picture = QString::fromLatin1(chests[k].picture);
        const auto normal = s.images.getIcon(open ? picture + QStringLiteral("__") : picture);
        const auto hover = open ? normal : s.images.getIcon(picture + QStringLiteral("_"));
        const QRect& r = chests[k].bounds;
        auto* chest = new items::gLabel(0, hover, normal, this, QStringLiteral("CHEST_") + game);
        chest->setSpokenName(QStringLiteral("lbl.chest"), QString::number(k + 1));
        add(chest, s.x0 + r.x(), s.y0 + r.y(), r.width(), r.height());
    }
}

void Treasures::addInfoColumn() {
    auto& s = service();
    const int n = level_->number;
    auto text = [&](const QString& t, int size, const QColor& colour) {
        return new items::gLabel(Qt::AlignHCenter, t, s.font(size), colour, colour);
    };
    add(text(s.getText(QStringLiteral("menu.level")), 22, s.darkRed), s.x0 + 125, s.y0 + 83, 230,
        50);
    add(text(QString::number(n + 1), 22, s.red), s.x0 + 125, s.y0 + 108, 230, 50);
    const QString medal = profile::medalName(app::PlayerStore::current(s).progress.medal(n));
    add(new items::gLabel(s.images.getIcon(QStringLiteral("aw_") + medal)), s.x0 + 190, s.y0 + 150,
        100, 100);
    add(text(app::PlayerStore::current(s).name, 22, s.darkRed), s.x0 + 113, s.y0 + 334, 230, 50);
    items::TotalsColumn::add(*this, items::TotalsColumn::leftPanel(s.red));
    add(new items::gLabel(false, -1, s.images.getIcon(QStringLiteral("btn_")),
                          s.images.getIcon(QStringLiteral("btn")), s.actionListener,
                          QStringLiteral("LEVELS"), s.getText(QStringLiteral("menu.levels")),
                          s.font(16), s.darkRed, s.red),
        s.x0 + 135, s.y0 + 530, 190, 45);
}

void Treasures::addStoryAndBag() {
    auto& s = service();
    const int n = level_->number;
    add(new items::gLabel(s.images.getCharIcon(s.getStoryImage(n + 1).trimmed())), s.x0 + 384,
        s.y0 + 83, 130, 130);
    story_ = add(new items::gTextZone(3, 330, 100, storyText_, s.font(16), s.red), s.x0 + 542,
                 s.y0 + 112, 330, 100);
    const QString found =
        QString::number(app::PlayerStore::current(s).progress.piecesShown(n / 10 + 1)) +
        QStringLiteral("/24");
    auto* bag = new items::gLabel(false, -1, s.images.getIcon(QStringLiteral("bag_")),
                                  s.images.getIcon(QStringLiteral("bag")), this, bagAction,
                                  QStringLiteral("\n\n") + found, s.font(16), s.white,
                                  s.lightGold); // light: the count lies on the bag
    bag->setSpokenName(QStringLiteral("lbl.bag"), found);
    add(bag, s.x0 + 921, s.y0 + 467, 80, 160);
}

bool Treasures::isBag(const gui::MouseEvent& e) const {
    return e.source && e.source->objectName() == bagAction;
}

void Treasures::entered(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("on"));
    if (isBag(e))
        story_->setText(service().getText(QStringLiteral("info.bag")));
}

void Treasures::exited(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("off"));
    if (isBag(e))
        story_->setText(storyText_);
}

void Treasures::pressed(const gui::MouseEvent& e) {
    gui::setMouseState(service(), e, QStringLiteral("down"));
    const QString name = e.source ? e.source->objectName() : QString();
    // Chests and the bag open on press, not on release.
    if ((name.startsWith(QLatin1String("CHEST_")) || name == bagAction) && service().actionListener)
        service().actionListener->released(e);
}

void Treasures::released(const gui::MouseEvent&) {
    // Whatever was released, the story comes back, even with the pointer still over the bag.
    story_->setText(storyText_);
}

void Treasures::clicked(const gui::MouseEvent&) {
    story_->setText(storyText_);
}

} // namespace menu
