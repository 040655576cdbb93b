#pragma once

#include "rules/binary/RuleBreaks.h"

#include <QWidget>

namespace binary {

// Marks the rule breaks of the player's board over its tiles: a red wavy line under a run
// of three (beside it in a column), and a dashed band around a line with too many of one
// digit. Shapes, not only a colour, and none of them over a digit. It takes no clicks.
class gRuleBreaks : public QWidget {
    Q_OBJECT
public:
    // Covers `board`, whose tiles of `tileSide` pixels lie `step` apart from `origin`.
    gRuleBreaks(QWidget* board, int origin, int tileSide, int step);

    const RuleBreaks& breaks() const { return breaks_; }
    void setBreaks(RuleBreaks breaks);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The tiles of a stretch, from the first one's corner to the last one's.
    QRectF area(const RuleBreaks::Stretch& s) const;

    RuleBreaks breaks_;
    int origin_;
    int tileSide_;
    int step_;
};

} // namespace binary
