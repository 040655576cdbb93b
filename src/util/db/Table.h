#pragma once

#include "util/db/RowSet.h"

#include <QString>
#include <QStringList>

namespace db {

class Database;

// Queries, each on a connection of its own; `name` is the table of selectAll.
class Table {
public:
    Table(Database& database, const QString& name) : database_(database), name_(name) {}

    RowSet query(const QString& sql, const QStringList& parameters = {});
    // Throws NoRowError when the result is empty.
    Row queryFirst(const QString& sql, const QStringList& parameters = {});
    RowSet selectAll();

private:
    Database& database_;
    QString name_;
};

} // namespace db
