#pragma once

#include <QRect>

class QPainter;

namespace level {

// A light, see-through plate under text that would otherwise lie on the busy map.
struct ReadingPlate {
    static void paint(QPainter& painter, const QRect& area);
};

} // namespace level
