#include "layout/items/gTextFldDoc.h"

#include <QList>

#include <algorithm>

namespace items {
namespace {

// The UTF-16 units of the character that ends at `end`.
int unitsBefore(const QString& text, int end) {
    return end >= 2 && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate() ? 2 : 1;
}

} // namespace

void gTextFldDoc::cut(QString& text, int& cursor) const {
    cursor = std::clamp(cursor, 0, static_cast<int>(text.size()));
    int over = characters(text) - maximum_;
    // Before the cursor lies what came in; should it be shorter than the excess (an
    // edit that left the cursor elsewhere), the end goes.
    while (over > 0 && cursor > 0) {
        const int units = unitsBefore(text, cursor);
        text.remove(cursor - units, units);
        cursor -= units;
        --over;
    }
    while (over > 0) {
        text.chop(unitsBefore(text, static_cast<int>(text.size())));
        --over;
    }
}

int gTextFldDoc::characters(const QString& text) {
    return static_cast<int>(text.toUcs4().size());
}

} // namespace items
