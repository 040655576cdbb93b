#pragma once

#include "app/Player.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <random>

namespace gui {
class MouseListener;
}
namespace items {
class gLabel;
class gPanel;
} // namespace items

namespace services {
class AppService;
}

namespace menu {

// The labels every menu screen is made of, so each screen lists only what it shows.
class Controls {
public:
    // A "btn" button: red text that turns dark red under the pointer.
    static items::gLabel* button(services::AppService& s, gui::MouseListener* listener,
                                 const QString& action, const QString& text, int fontSize = 16,
                                 int alignment = -1);
    // A menu entry on the "paragraph" picture: dark red text that turns red.
    static items::gLabel* entry(services::AppService& s, gui::MouseListener* listener,
                                const QString& action, const QString& text, int fontSize = 16);
    // A centred caption in one colour.
    static items::gLabel* caption(const QString& text, const QFont& font, const QColor& colour,
                                  int alignment = Qt::AlignHCenter);
    // A picture from the icons family.
    static items::gLabel* picture(services::AppService& s, const QString& name);

    // The text of the play button: start for a new or absent player, continue after
    // the first stored result.
    static QString playTextId(const app::Player& player);

    // The level map under the menu page "bg", as most menu screens are painted.
    static void paintMenuBackground(items::gPanel& panel);
    // The red page title at the top of the left page.
    static void addTitle(items::gPanel& panel, const QString& textId);

    // The little guide of a first visit: a bird on the left of a speech bubble.
    static void addGuide(items::gPanel& panel, const QString& textId, std::mt19937& random);

    // Text zones on the pages of the book "bg" (their margins included): each page's
    // text keeps inside the page's inner border, off the spine.
    static constexpr int kLeftPageX = 212;
    static constexpr int kRightPageX = 534;
    static constexpr int kPageWidth = 300;
};

} // namespace menu
