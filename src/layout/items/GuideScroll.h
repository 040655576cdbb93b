#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>

#include <array>

class QWidget;

namespace items {

class gPanel;

// The guide bird and its words on the scroll ("info2", 600 x 86) across the top of a
// screen. The words keep inside the scroll's inked border: right of the bird and
// clear of the rod at the right end.
class GuideScroll {
public:
    // Adds the bird, the words and the scroll under them, the scroll's corner at `at`;
    // `bird` names the bird's picture. Returns the three as added.
    static std::array<QWidget*, 3> add(gPanel& panel, QPoint at, const QString& bird,
                                       const QString& text, int alignment, const QFont& font,
                                       const QColor& colour);

    // Where the words go, from the scroll's corner (the zone's margins included).
    static constexpr int kTextX = 85;
    static constexpr int kTextY = 12;
    static constexpr int kTextWidth = 480;
    static constexpr int kTextHeight = 60;
};

} // namespace items
