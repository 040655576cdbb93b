#pragma once

#include "util/db/RowSet.h"

#include <QString>
#include <QStringList>

#include <memory>

struct sqlite3;

namespace db {

// One short-lived connection. The game's file is attached under the schema name APP
// to an empty main database, so the scripts' "APP.LEVELS" and the service's bare
// "LEVELS" both reach the same table.
class Connection {
public:
    // Draft: a file being built aside, without journal or flushes; whoever builds it
    // makes it durable before it takes the game's name, and drops it on any failure.
    // Scratch: an empty APP in memory (the file is not used), gone with the connection.
    // Memory: `file` names a store in memory that every connection of this process
    // opening the same name shares (it lasts while one of them is open).
    enum class Mode { OpenExisting, Draft, Scratch, Memory };

    // Throws DbError when the file cannot be opened or is no database.
    static std::unique_ptr<Connection> open(const QString& file, Mode mode);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // One statement without result rows; the texts are bound to its placeholders in order.
    void execute(const QString& sql, const QStringList& parameters = {});
    // One statement; every row, every value as text (NULL as the empty text).
    RowSet query(const QString& sql, const QStringList& parameters = {});

    // The database's last connection: its close copies the log into the file and
    // removes the log and its index, so the game leaves one file behind.
    void checkpointOnClose();

    bool hasTable(const QString& name);
    // False for a new, empty file.
    bool hasTables();
    QStringList columns(const QString& schema, const QString& table);

private:
    explicit Connection(sqlite3* handle) : handle_(handle) {}
    sqlite3* handle_;
};

} // namespace db
