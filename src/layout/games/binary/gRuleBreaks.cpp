#include "layout/games/binary/gRuleBreaks.h"

#include "services/AppService.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace binary {

namespace {

const QColor kRed{235, 40, 40};
const QColor kLightRed{255, 120, 110};
const QColor kDark{40, 0, 0, 200};
const QColor kPale{255, 240, 228};

// A wave from `from`, `span` pixels to the right (across) or down.
QPainterPath wave(QPointF from, double span, bool across, double amplitude, double length) {
    const int halves = std::max(2, static_cast<int>(span / (length / 2)));
    const double half = span / halves;
    QPainterPath path(from);
    for (int i = 0; i < halves; ++i) {
        const double a = i % 2 ? amplitude : -amplitude;
        const double mid = (i + 0.5) * half, end = (i + 1) * half;
        if (across)
            path.quadTo(from + QPointF(mid, 2 * a), from + QPointF(end, 0));
        else
            path.quadTo(from + QPointF(2 * a, mid), from + QPointF(0, end));
    }
    return path;
}

} // namespace

gRuleBreaks::gRuleBreaks(QWidget* board, int origin, int tileSide, int step)
    : QWidget(board), origin_(origin), tileSide_(tileSide), step_(step) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(board->rect());
    raise();
}

void gRuleBreaks::setBreaks(RuleBreaks breaks) {
    if (breaks == breaks_)
        return;
    breaks_ = std::move(breaks);
    update();
}

QRectF gRuleBreaks::area(const RuleBreaks::Stretch& s) const {
    const double along = origin_ + s.first * step_;
    const double length = (s.last - s.first) * step_ + tileSide_;
    const double across = origin_ + s.line * step_;
    return s.inRow ? QRectF(along, across, length, tileSide_)
                   : QRectF(across, along, tileSide_, length);
}

void gRuleBreaks::paintEvent(QPaintEvent*) {
    if (breaks_.none())
        return;
    QPainter p(this);
    services::AppService::setQualityHints(p);
    const double t = tileSide_;
    // Too many of one digit, or a line the same as another: the line in a faint band with
    // a dashed edge, out in the gaps so the tiles' own frames still show.
    QPainterPath lines;
    lines.setFillRule(Qt::WindingFill);
    const double radius = t * 0.18;
    for (const auto* whole : {&breaks_.crowded(), &breaks_.twins()})
        for (const RuleBreaks::Stretch& s : *whole)
            lines.addRoundedRect(area(s).adjusted(-1.5, -1.5, 1.5, 1.5), radius, radius);
    const QPainterPath bands = lines.simplified(); // one tint and one edge where two cross
    p.fillPath(bands, QColor(kRed.red(), kRed.green(), kRed.blue(), 56));
    QPen dashes(kLightRed, 1.6, Qt::DashLine, Qt::FlatCap);
    dashes.setDashPattern({3, 2});
    p.setBrush(Qt::NoBrush);
    for (const QPen& pen : {QPen(kDark, 3.2), dashes}) {
        p.setPen(pen);
        p.drawPath(bands);
    }
    // A run: a wavy red line under its digits (in a column, to their left), edged pale and
    // then dark, so it reads on the light skins as on the dark and the red ones.
    const double inset = std::max(4.2, t * 0.13), ends = t * 0.14;
    const double amplitude = std::max(1.5, t * 0.04), length = std::max(6.0, t * 0.22);
    const double width = std::max(2.0, t * 0.06);
    for (const RuleBreaks::Stretch& s : breaks_.runs()) {
        const QRectF r = area(s);
        const QPointF from = s.inRow ? QPointF(r.left() + ends, r.bottom() - inset)
                                     : QPointF(r.left() + inset, r.top() + ends);
        const double span = (s.inRow ? r.width() : r.height()) - 2 * ends;
        const QPainterPath path = wave(from, span, s.inRow, amplitude, length);
        for (const auto& [colour, edge] : {std::pair{kDark, 2.8}, {kPale, 1.4}, {kRed, 0.0}}) {
            p.setPen(QPen(colour, width + edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(path);
        }
    }
}

} // namespace binary
