#pragma once

#include "layout/items/gPanel.h"

namespace menu {

// The high scores' page of the current player's free play records: per game, size and
// difficulty the games won of those played, the best time and the best score, a page
// of rows at a time.
class FreeBests : public items::gPanel {
    Q_OBJECT
public:
    static constexpr int rowsPerPage = 11;

    FreeBests(services::AppService& service, int page);

private:
    void addRow(int line, const QStringList& cells);
};

} // namespace menu
