#pragma once

#include "layout/items/gPanel.h"

namespace menu {

// The named players ranked by total score, nine lines, "-" where nobody ranks.
class HighScores : public items::gPanel {
    Q_OBJECT
public:
    explicit HighScores(services::AppService& service);

private:
    void addLine(int rank, const QStringList& cells);
};

} // namespace menu
