#pragma once

#include "util/db/CarriedTable.h"

#include <QList>
#include <QString>

namespace db {

class Connection;

// Moves the players' rows out of the way before the tables are dropped and back into
// the re-created ones, inside the rebuild's transaction. The rows wait in temporary
// tables of the connection, so nothing is written twice to disk.
class CarryOver {
public:
    CarryOver(Connection& connection, QList<CarriedTable> tables);

    // Copies every carried table that exists.
    void save();
    // Puts the saved rows into the new tables (the columns both have) and drops the copies.
    void restore();

private:
    static QString keepName(const CarriedTable& table);

    Connection& connection_;
    QList<CarriedTable> tables_;
    QList<CarriedTable> saved_;
};

} // namespace db
