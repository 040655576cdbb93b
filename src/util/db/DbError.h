#pragma once

#include <stdexcept>
#include <string>

namespace db {

// A failure of the database layer, with the engine's result code (0 when the failure
// is the layer's own, such as a query that had to return a row and returned none).
class DbError : public std::runtime_error {
public:
    explicit DbError(const std::string& message, int code = 0)
        : std::runtime_error(message), code_(code) {}

    // The code of a failure that has no file to work on: no folder to keep the data in.
    static constexpr int kNoFolder = -1;

    // Why a write did not go through, as the player is told.
    enum class Refusal { DiskFull, NoPermission, InUse, NoFolder, Other };

    int code() const { return code_; }
    // The file is damaged or is no database at all: no statement will ever work on it.
    bool isCorruption() const;
    Refusal refusal() const;

private:
    int code_;
};

// queryFirst found no row.
class NoRowError : public DbError {
public:
    explicit NoRowError(const std::string& sql) : DbError("no row for: " + sql) {}
};

} // namespace db
