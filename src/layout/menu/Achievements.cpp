/*
 * Builds the achievements page and keeps its two changing parts, a description and a boss card.
 * The constructor reads the earned numbers once and places the badges, each given an action name
 * that ends in its number. AchievementsListener turns pointer events into calls of describe,
 * showCard and hideCard, and the page forwards its own presses and releases to the same listener.
 * Pictures and card both go by the numbers read at construction, so a later gain shows only on a
 * newly built page.
 */
#include "layout/menu/Achievements.h"

#include "layout/ScreenFactory.h"
#include "layout/items/gLabel.h"
#include "layout/items/gTextZone.h"
#include "layout/menu/Controls.h"
#include "services/AppService.h"

#include <QMouseEvent>

namespace menu {
namespace {
layout::ScreenRegistration reg("Achievements", [](const layout::ScreenArgs& a) {
    return new Achievements(*a.service);
});

struct Place {
    int x;
    int y;
};

// Where achievement k (index k - 1) sits on the page.
const Place kPlaces[16] = {{535, 396}, {627, 379}, {720, 407}, {689, 112}, {567, 110}, {534, 252},
                           {719, 259}, {629, 232}, {297, 423}, {412, 424}, {279, 275}, {424, 273},
                           {350, 254}, {355, 364}, {286, 366}, {430, 366}};

// The bounds are tested in rising order, so each number stops at the first that fits: 8 is still
// 110 by 110, 13 is 60 by 80 and 14 falls through to 50 by 50.
QSize sizeOf(int k) {
    if (k <= 8)
        return {110, 110}; // the bosses
    if (k <= 13)
        return {60, 80}; // score, time and medals
    return {50, 50};     // the unlocked bonuses
}

bool isBossAchievement(int k) {
    return k >= 1 && k <= 8;
}

} // namespace

Achievements::Achievements(services::AppService& s)
    : gPanel(s), listener_(s, *this), earned_(s.dao->getAchievements(s.playerId())),
      bossName_(Controls::caption(QString(), s.font(22), s.red)),
      bossPicture_(new items::gLabel(std::nullopt)) {
    Controls::paintMenuBackground(*this);
    // Later lookups compare whole strings, so a stored "3 " would not match "3".
    for (QString& k : earned_)
        k = k.trimmed();

    bossName_->hide();
    bossPicture_->hide();
    // Added before the title, the badges and the description, so that the card covers them when it
    // is shown; the name goes in ahead of the picture and lies on top of it.
    add(bossName_, s.x0 + 261, s.y0 + 276, 270, 330);
    add(bossPicture_, s.x0 + 256, s.y0 + 163, 270, 330);
    Controls::addTitle(*this, QStringLiteral("menu.achievements"));
    for (int k = 1; k <= 16; ++k)
        addAchievement(k);
    // Starts with the same text id the listener returns to when the pointer leaves a badge.
    description_ = add(new items::gTextZone(1, 270, 100, s.getText(QStringLiteral("achievement0")),
                                            s.font(16), s.darkRed),
                       s.x0 + 260, s.y0 + 150, 270, 100);
    add(Controls::button(s, s.actionListener, QStringLiteral("MAIN"),
                         s.getText(QStringLiteral("menu.back"))),
        s.x0 + 440, s.y0 + 575, 190, 45);
}

void Achievements::addAchievement(int k) {
    services::AppService& s = service();
    const bool earned = earned_.contains(QString::number(k));
    // An earned achievement 3 asks for "ach3_", an unearned one for "ach3". The same icon is
    // passed twice.
    const auto icon = s.images.getAchIcon(QStringLiteral("ach%1").arg(k) +
                                          (earned ? QStringLiteral("_") : QString()));
    const QSize size = sizeOf(k);
    auto* badge =
        new items::gLabel(k, icon, icon, &listener_, QStringLiteral("ACHIEVEMENT%1").arg(k));
    // What the page tells of the achievement under the pointer.
    badge->setSpokenName(QStringLiteral("achievement%1").arg(k));
    // k counts from 1 and the table from 0: achievement 16 takes kPlaces[15]. A further
    // achievement needs an entry there before the constructor's loop may reach it.
    add(badge, s.x0 + kPlaces[k - 1].x, s.y0 + kPlaces[k - 1].y, size.width(), size.height());
}

void Achievements::describe(const QString& textId) {
    description_->setText(service().getText(textId));
}

void Achievements::showCard(const QString& k) {
    bool isNumber = false;
    const int n = k.toInt(&isNumber);
    // An earned "3" goes on to look up "elem3". "9" is a number but no boss, and text such as "x"
    // fails the conversion; both put away a card left from an earlier click.
    if (!isNumber || !isBossAchievement(n) || !earned_.contains(k)) {
        hideCard();
        return;
    }
    services::AppService& s = service();
    const QString element = QStringLiteral("elem%1").arg(n);
    bossName_->setText(s.dao->getBossName(element));
    bossPicture_->setIcon(s.images.getElemIcon(element, 2));
    bossName_->show();
    bossPicture_->show();
    update();
}

void Achievements::hideCard() {
    bossName_->hide();
    bossPicture_->hide();
}

// The page itself listens too: a click beside the achievements puts the card away.
void Achievements::mousePressEvent(QMouseEvent* e) {
    listener_.pressed({this, e->position().toPoint().x(), e->position().toPoint().y(),
                       static_cast<int>(e->button())});
}

void Achievements::mouseReleaseEvent(QMouseEvent* e) {
    const gui::MouseEvent event{this, e->position().toPoint().x(), e->position().toPoint().y(),
                                static_cast<int>(e->button())};
    listener_.released(event);
    // A button let go outside the page counts as a release but not as a click, so dragging off the
    // page leaves the card as it was.
    if (rect().contains(e->position().toPoint()))
        listener_.clicked(event);
}

} // namespace menu
