/*
 * Hands SQL and parameters to the Database it refers to, which must outlive it; the other queries
 * build on query().
 */
#include "util/db/Table.h"

#include "util/db/Database.h"
#include "util/db/DbError.h"

namespace db {

RowSet Table::query(const QString& sql, const QStringList& parameters) {
    return database_.query(sql, parameters);
}

Row Table::queryFirst(const QString& sql, const QStringList& parameters) {
    RowSet rows = query(sql, parameters);
    if (rows.isEmpty())
        throw NoRowError(sql.toStdString());
    // Copied out, because get() refers into the local rows.
    return rows.get(0);
}

RowSet Table::selectAll() {
    return query(QStringLiteral("select * from ") + name_);
}

} // namespace db
