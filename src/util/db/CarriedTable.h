#pragma once

#include <QString>

namespace db {

// A table of the players' own rows, kept across a rebuild of the game's content.
// With a key column, a kept row replaces the new seed row with the same key; without
// one, kept rows are added to whatever the script seeded.
struct CarriedTable {
    QString name;
    QString key;
};

} // namespace db
