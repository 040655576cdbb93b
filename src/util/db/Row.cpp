/*
 * Stores values by column name; a repeated name replaces the value but keeps its first position.
 */
#include "util/db/Row.h"

namespace db {

void Row::put(const QString& name, const QString& value) {
    if (!values_.contains(name))
        names_.append(name);
    values_.insert(name, value.isNull() ? QStringLiteral("") : value);
}

} // namespace db
