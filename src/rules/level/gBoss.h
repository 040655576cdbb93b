/*
 * Plain data without checks of its own; numbers start at zero, texts empty.
 */
#pragma once

#include <QString>

namespace level {

// One BOSS row.
struct gBoss {
    int LVL_ID = 0;
    QString LVL_NAME;
    QString LVL_TYPE;
    QString LVL_SKIN;
    int LVL_DIM = 0;
    int LVL_X = 0;
    int LVL_Y = 0;
    int GRID_X = 0;
    int GRID_Y = 0;
};

} // namespace level
