#include "util/db/DbError.h"

#include <sqlite3.h>

namespace db {

bool DbError::isCorruption() const {
    const int primary = code_ & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

} // namespace db
