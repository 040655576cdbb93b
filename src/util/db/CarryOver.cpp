/*
 * Copies the players' tables into temporary ones and later merges the rows into the re-created
 * tables. save must run before the old tables are dropped and restore after the new ones exist, on
 * the same connection, since temporary tables belong to it. Only tables that save found are
 * restored.
 */
#include "util/db/CarryOver.h"

#include "util/db/Connection.h"

namespace db {

namespace {

QString quoted(const QString& identifier) {
    QString inner = identifier;
    // SQL writes a quote inside a quoted name as two.
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

} // namespace

CarryOver::CarryOver(Connection& connection, QList<CarriedTable> tables)
    : connection_(connection), tables_(std::move(tables)) {}

QString CarryOver::keepName(const CarriedTable& table) {
    return QStringLiteral("cm_keep_") + table.name;
}

void CarryOver::save() {
    for (const CarriedTable& table : tables_) {
        if (!connection_.hasTable(table.name))
            continue;
        connection_.execute(QStringLiteral("DROP TABLE IF EXISTS temp.") + quoted(keepName(table)));
        connection_.execute(QStringLiteral("CREATE TEMP TABLE ") + quoted(keepName(table)) +
                            QStringLiteral(" AS SELECT * FROM APP.") + quoted(table.name));
        saved_.append(table);
    }
}

void CarryOver::restore() {
    for (const CarriedTable& table : saved_) {
        const QString keep = QStringLiteral("temp.") + quoted(keepName(table));
        const QStringList kept = connection_.columns(QStringLiteral("temp"), keepName(table));
        QStringList shared;
        // A column only the old table had is lost; one only the new table has keeps its seed value
        // in updated rows and takes its default in added ones.
        for (const QString& column : connection_.columns(QStringLiteral("APP"), table.name))
            if (kept.contains(column, Qt::CaseInsensitive))
                shared << quoted(column);
        const bool keyed = !table.key.isEmpty();
        // Without its key the old table cannot say which seed row it stands for.
        if (!shared.isEmpty() && (!keyed || kept.contains(table.key, Qt::CaseInsensitive))) {
            const QString target = QStringLiteral("APP.") + quoted(table.name);
            const QString columns = shared.join(QStringLiteral(", "));
            QString fresh;
            if (keyed) {
                // Seed rows take the kept values in place, so the slots keep their order.
                const QString key = quoted(table.key);
                // With seed keys 1 and 2 and kept keys 2 and 3, row 2 is updated here, row 3 is
                // inserted below and row 1 stays as seeded. If a key was kept twice, the first row
                // wins.
                connection_.execute(QStringLiteral("UPDATE %1 SET (%2) = (SELECT %2 FROM %3 AS k "
                                                   "WHERE k.%4 = %1.%4 ORDER BY k.rowid LIMIT 1) "
                                                   "WHERE %4 IN (SELECT %4 FROM %3)")
                                        .arg(target, columns, keep, key));
                fresh = QStringLiteral(" WHERE %1 NOT IN (SELECT %1 FROM %2)").arg(key, target);
            }
            connection_.execute(
                QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3%4 ORDER BY rowid")
                    .arg(target, columns, keep, fresh));
        }
        // The copy goes even when nothing could be merged from it.
        connection_.execute(QStringLiteral("DROP TABLE ") + keep);
    }
    saved_.clear();
}

} // namespace db
