/*
 * Wraps the SQLite C interface so that statements, rows and errors reach the callers as Qt values
 * and DbError. open() makes an empty in-memory main database, attaches the real store to it as APP
 * and sets how that store is flushed. Each execute() or query() then prepares one Statement, steps
 * it to its end and finalises it, so no statement outlives its call and the handle can close at
 * any time between calls.
 */
#include "util/db/Connection.h"

#include "util/db/DbError.h"

#include <QUrl>

#include <sqlite3.h>

namespace db {

namespace {

// Must run before the next call on the handle, since SQLite keeps only the latest error there. The
// SQL is cut to 200 characters to keep messages short.
DbError failure(sqlite3* handle, const QString& sql) {
    const int code = sqlite3_extended_errcode(handle);
    std::string message = sqlite3_errmsg(handle);
    if (!sql.isEmpty())
        message += " in: " + sql.left(200).toStdString();
    return DbError(message, code);
}

// A prepared statement that is finalised whatever happens.
class Statement {
public:
    Statement(sqlite3* handle, const QString& sql, const QStringList& parameters)
        : handle_(handle), sql_(sql) {
        const QByteArray text = sql.toUtf8();
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(handle, text.constData(), static_cast<int>(text.size()), &stmt_,
                               &tail) != SQLITE_OK)
            throw failure(handle, sql);
        // The destructor does not run when the constructor throws, so finalise here.
        try {
            // One call, one statement: a second one hidden in the text is refused.
            if (tail && !QByteArray(tail).trimmed().isEmpty())
                throw DbError("more than one statement in: " + sql.left(200).toStdString(),
                              SQLITE_MISUSE);
            // SQLite reports success but gives no statement for text that is blank or only a
            // comment.
            if (!stmt_)
                throw DbError("no statement in: " + sql.left(200).toStdString(), SQLITE_MISUSE);
            for (int i = 0; i < parameters.size(); ++i) {
                const QByteArray value = parameters[i].toUtf8();
                // SQLite counts placeholders from 1. SQLITE_TRANSIENT makes it copy the bytes,
                // because value is gone at the end of this round while the statement is stepped
                // later.
                if (sqlite3_bind_text(stmt_, i + 1, value.constData(),
                                      static_cast<int>(value.size()),
                                      SQLITE_TRANSIENT) != SQLITE_OK)
                    throw failure(handle, sql);
            }
        } catch (...) {
            sqlite3_finalize(stmt_);
            throw;
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // True while a row is ready.
    bool step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throw failure(handle_, sql_);
    }

    Row row() const {
        Row row;
        const int n = sqlite3_column_count(stmt_);
        for (int i = 0; i < n; ++i) {
            // The text is asked for before its length: the call may convert the value, and the
            // byte count then belongs to the converted text. A NULL column gives a null pointer,
            // hence the empty QString.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
            const int bytes = sqlite3_column_bytes(stmt_, i);
            row.put(QString::fromUtf8(sqlite3_column_name(stmt_, i)),
                    text ? QString::fromUtf8(text, bytes) : QString());
        }
        return row;
    }

private:
    sqlite3* handle_;
    QString sql_;
    sqlite3_stmt* stmt_ = nullptr;
};

} // namespace

std::unique_ptr<Connection> Connection::open(const QString& file, Mode mode) {
    sqlite3* handle = nullptr;
    // SQLITE_OPEN_URI also lets the ATTACH below read its "file:" names as URIs, with their mode
    // and cache settings.
    const int rc = sqlite3_open_v2(
        ":memory:", &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = handle ? sqlite3_errmsg(handle) : "out of memory";
        // SQLite may hand out a handle even when opening fails, and it has to be closed; closing a
        // null one does nothing.
        sqlite3_close(handle);
        throw DbError(message, rc);
    }
    // From here the object owns the handle, so a throw from the statements below closes it.
    std::unique_ptr<Connection> connection(new Connection(handle));
    // Checkpoints happen as the log grows, not on every close, which would cost each
    // short connection another disk flush. A short log keeps opening cheap: every new
    // connection reads the whole log once.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_wal_autocheckpoint(handle, 64);
    // A statement that meets another connection's lock waits up to 5 seconds before it fails as
    // busy.
    sqlite3_busy_timeout(handle, 5000);

    // "mode=rw" opens a file but never creates it, so a missing one is an error here. The URL
    // encoding keeps a "?" or "#" in the path from being read as part of the URI.
    const QString uri =
        mode == Mode::Scratch ? QStringLiteral(":memory:")
        : mode == Mode::Memory
            ? QStringLiteral("file:") + file + QStringLiteral("?mode=memory&cache=shared")
            : QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=rw");
    connection->execute(QStringLiteral("ATTACH DATABASE ?1 AS APP"), {uri});
    if (mode == Mode::Draft) {
        connection->execute(QStringLiteral("PRAGMA APP.journal_mode = OFF"));
        connection->execute(QStringLiteral("PRAGMA APP.synchronous = OFF"));
    } else if (mode == Mode::OpenExisting) {
        connection->execute(QStringLiteral("PRAGMA APP.synchronous = FULL"));
    }
    return connection;
}

void Connection::checkpointOnClose() {
    sqlite3_db_config(handle_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

Connection::~Connection() {
    sqlite3_close(handle_);
}

void Connection::execute(const QString& sql, const QStringList& parameters) {
    Statement statement(handle_, sql, parameters);
    while (statement.step()) {
    }
}

RowSet Connection::query(const QString& sql, const QStringList& parameters) {
    Statement statement(handle_, sql, parameters);
    RowSet rows;
    while (statement.step())
        rows.add(statement.row());
    return rows;
}

bool Connection::hasTable(const QString& name) {
    return !query(QStringLiteral("SELECT name FROM APP.sqlite_master WHERE type = 'table' AND "
                                 "name = ?1 COLLATE NOCASE"),
                  {name})
                .isEmpty();
}

bool Connection::hasTables() {
    // COUNT(*) gives one row even for an empty schema, so get(0) has a row to return.
    return query(QStringLiteral("SELECT COUNT(*) FROM APP.sqlite_master WHERE type = 'table'"))
               .get(0)
               .getValue(0) != QLatin1String("0");
}

// A table that does not exist gives an empty list, not an error.
QStringList Connection::columns(const QString& schema, const QString& table) {
    QStringList names;
    for (const Row& row :
         query(QStringLiteral("SELECT name FROM pragma_table_info(?1, ?2)"), {table, schema}))
        names << row.get(QStringLiteral("name"));
    return names;
}

} // namespace db
