#include "layout/items/gTextFldDoc.h"

#include <QList>

#include <algorithm>

namespace items {

QString gTextFldDoc::fitting(int currentLength, const QString& inserted) const {
    const int room = std::max(0, maximum_ - currentLength);
    const QList<uint> codePoints = inserted.toUcs4();
    const auto kept = std::min<qsizetype>(room, codePoints.size());
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()), kept);
}

int gTextFldDoc::characters(const QString& text) {
    return static_cast<int>(text.toUcs4().size());
}

} // namespace items
