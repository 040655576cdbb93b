#include "layout/items/gTextFldDoc.h"

#include <algorithm>

namespace items {

QString gTextFldDoc::fitting(int currentLength, const QString& inserted) const {
    const int room = std::max(0, maximum_ - currentLength);
    return inserted.left(room);
}

} // namespace items
