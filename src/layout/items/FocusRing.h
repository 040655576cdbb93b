#pragma once

#include <QWidget>

namespace items {

// The keyboard's focus drawn round what a player sees of a widget: a warm gold line
// between two dark edges, so it stands out on the light pages and the dark map alike,
// in a soft golden glow. It lies above its siblings and lets the pointer through.
class FocusRing : public QWidget {
    Q_OBJECT
public:
    // Round `area`, in the coordinates of `parent`.
    FocusRing(QWidget* parent, const QRect& area);

    // How far the ring reaches out of the area it surrounds.
    static constexpr int margin = 8;

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace items
