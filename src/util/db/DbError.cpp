/*
 * Reads the engine's result codes, kept whole in code_, as two answers: whether the file is
 * damaged, and which reason a refused write is given.
 */
#include "util/db/DbError.h"

#include <sqlite3.h>

namespace db {

bool DbError::isCorruption() const {
    // The low byte is the primary code: SQLITE_CORRUPT_VTAB, 267, gives 11, SQLITE_CORRUPT.
    const int primary = code_ & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

DbError::Refusal DbError::refusal() const {
    // Tested before masking, since -1 & 0xff is 255 and would fall through to Other.
    if (code_ == kNoFolder)
        return Refusal::NoFolder;
    switch (code_ & 0xff) {
    case SQLITE_FULL:
        return Refusal::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
        return Refusal::NoPermission;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Refusal::InUse;
    default:
        return Refusal::Other;
    }
}

} // namespace db
