/*
 * Keeps the game's database usable: creates it, checks it on first opening, rebuilds it when its
 * version or tables do not fit, and replaces it when damaged. Calls to execute() and query() go to
 * the running transaction if there is one, otherwise to a connection from getConnection() that
 * lives for that call. Creation happens in a draft that takes the real name only when complete,
 * and a rebuild happens in one transaction, so a failure in either leaves the previous state.
 * logKeeper_ stays open between calls, and playing without saving swaps the file for a shared
 * store in memory that this same connection keeps alive.
 */
#include "util/db/Database.h"

#include "util/console/Console.h"
#include "util/db/CarryOver.h"
#include "util/db/DatabaseFiles.h"
#include "util/reg/WinRegistry.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace db {

namespace {

const QString kShellFolders =
    QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");

// The script's statements: split at every ";", blank pieces left out.
QStringList statements(const QString& script) {
    QStringList pieces;
    for (const QString& piece : script.split(QLatin1Char(';')))
        if (!piece.trimmed().isEmpty())
            pieces << piece;
    return pieces;
}

void rollbackQuietly(Connection& connection) {
    try {
        connection.execute(QStringLiteral("ROLLBACK"));
    } catch (const DbError&) {
        // The engine already rolled back on its own.
    }
}

// One value for the whole process, shared by all Database objects; empty means the disk may be
// used.
QString& offTheDisk() {
    static QString why;
    return why;
}

} // namespace

Database::Database(const QString& version, Setup setup)
    : version_(version), setup_(std::move(setup)) {
    // Has to be set before getConnection() below, which may already need the scripts to create or
    // check the database.
    if (!setup_.readScript)
        setup_.readScript = &Database::readResource;
    folder_ = applicationData();
    if (folder_.isEmpty())
        console::err(QStringLiteral("No application-data folder: the game cannot keep its data"));
    if (!offTheDisk().isEmpty()) {
        openFailure_ = offTheDisk(); // said where it was decided
        return;
    }
    try {
        // The connection is dropped at once; the call is made for its effects, creating or
        // checking the file. A failure is kept in openFailure_ instead of leaving the constructor,
        // so the object exists either way.
        getConnection();
    } catch (const std::exception& e) {
        openFailure_ = QString::fromUtf8(e.what());
        console::err(QStringLiteral("The database cannot be opened: ") + openFailure_);
    }
}

Database::~Database() {
    // Only the setting changes here. The copying happens when logKeeper_ itself is destroyed after
    // this body, provided no other connection to the file is still open.
    if (logKeeper_ && !withoutSaving())
        logKeeper_->checkpointOnClose();
}

void Database::keepOffTheDisk(const QString& why) {
    offTheDisk() = why;
}

bool Database::keptOffTheDisk() {
    return !offTheDisk().isEmpty();
}

void Database::playWithoutSaving() {
    if (withoutSaving())
        return;
    // The object's address makes the name its own, so two Database objects alive in one process do
    // not share a store.
    const QString name = QStringLiteral("cindermoor-unsaved-") +
                         QString::number(reinterpret_cast<quintptr>(this), 16);
    auto keeper = Connection::open(name, Connection::Mode::Memory);
    keeper->execute(QStringLiteral("BEGIN"));
    createTables(*keeper);
    storeVersion(*keeper);
    keeper->execute(QStringLiteral("COMMIT"));
    // Handed over only after the COMMIT: if a script fails, keeper closes, its store vanishes and
    // the object stays as it was. From now on this connection keeps the store in memory alive
    // while the short ones come and go.
    logKeeper_ = std::move(keeper);
    memoryName_ = name;
    versionChecked_ = true;
    console::out(QStringLiteral("Playing without saving: nothing of this game is kept"));
}

QString Database::applicationData() {
    const auto appData = reg::WinRegistry::readRegistryValue(
        reg::WinRegistry::CurrentUser, kShellFolders, QStringLiteral("AppData"));
    return appData ? *appData : QString();
}

QString Database::databaseFolder(const QString& applicationData) {
    return applicationData + QStringLiteral("/Cindermoor");
}

QString Database::databaseFolder() const {
    return databaseFolder(folder_);
}

QString Database::file() const {
    return databaseFolder() + QLatin1Char('/') + QLatin1String(kFileName);
}

std::unique_ptr<Connection> Database::getConnection() {
    // Asked before the test for the disk, so a game played without saving gets its connections
    // even when the disk is ruled out.
    if (withoutSaving())
        return Connection::open(memoryName_, Connection::Mode::Memory);
    if (!offTheDisk().isEmpty())
        throw DbError(offTheDisk().toStdString(), SQLITE_CANTOPEN);
    if (folder_.isEmpty())
        throw DbError("no application-data folder", DbError::kNoFolder);
    DatabaseFiles::ensureFolder(databaseFolder());
    try {
        return openChecked();
    } catch (const DbError& e) {
        // Only damage leads to a new file. A lock, a full disk or a missing right goes to the
        // caller with the database left in place.
        if (!e.isCorruption())
            throw;
        // Closed first, so that this object holds no connection to the file while it is moved. The
        // second openChecked() then finds no file and creates one; if that fails too, the error
        // goes to the caller rather than round again.
        logKeeper_.reset();
        damagedCopy_ = DatabaseFiles::setAside(file());
        console::err(QStringLiteral("The database is damaged (%1); kept as %2, starting a new one")
                         .arg(QString::fromUtf8(e.what()), damagedCopy_));
        return openChecked();
    }
}

std::unique_ptr<Connection> Database::openChecked() {
    if (!QFileInfo::exists(file()))
        createFile();
    auto connection = Connection::open(file(), Connection::Mode::OpenExisting);
    // No tables at all: an empty file, such as an older game killed while creating left
    // behind. It holds nothing, so it is made anew.
    if (!connection->hasTables()) {
        // Both connections must be closed before the file goes, or they would stay attached to the
        // removed one.
        connection.reset();
        logKeeper_.reset();
        QFile::remove(file());
        createFile();
        connection = Connection::open(file(), Connection::Mode::OpenExisting);
    }
    // Done until it succeeds once; later openings skip the check. A throw from checkVersion()
    // leaves versionChecked_ false, so the next opening tries again.
    if (!versionChecked_) {
        checkVersion(*connection);
        // Rebuilding wrote hundreds of pages; later openings need not read them.
        connection->execute(QStringLiteral("PRAGMA APP.wal_checkpoint(TRUNCATE)"));
        // With this connection open, the short ones are never the last to close, so the log and
        // its index stay in place between calls.
        logKeeper_ = Connection::open(file(), Connection::Mode::OpenExisting);
    }
    return connection;
}

void Database::createFile() {
    DatabaseFiles::removeStaleLogs(file());
    const QString draft = DatabaseFiles::draftName(file());
    DatabaseFiles::createPrivateFile(draft);
    try {
        // build() closes its connection before it returns, so the flush covers the finished file.
        // Flushing comes before publishing because the draft was written with synchronous off.
        build(draft);
        DatabaseFiles::syncFile(draft);
        // When another start was quicker, its database is as good as ours.
        DatabaseFiles::publish(draft, file());
    } catch (...) {
        QFile::remove(draft);
        DatabaseFiles::removeStaleLogs(draft);
        throw;
    }
    DatabaseFiles::removeDrafts(file());
}

void Database::build(const QString& draft) {
    auto connection = Connection::open(draft, Connection::Mode::Draft);
    connection->execute(QStringLiteral("BEGIN"));
    createTables(*connection);
    // Made from our own script just now: nothing in it for a version check to rebuild.
    storeVersion(*connection);
    connection->execute(QStringLiteral("COMMIT"));
    // The journal mode cannot change to WAL inside a transaction, hence after the COMMIT. It is
    // stored in the file, so later connections find it set.
    connection->execute(QStringLiteral("PRAGMA APP.journal_mode = WAL"));
}

// An UPDATE adds no row, so the creation script must seed the VERSION row; without it the version
// would read back as empty at the next check.
void Database::storeVersion(Connection& connection) {
    connection.execute(QStringLiteral("UPDATE APP.VERSION_INFO SET INFO_VALUE = '") + version_ +
                       QStringLiteral("' WHERE INFO_KEY = 'VERSION'"));
}

void Database::execute(const QString& sql) {
    execute(sql, {});
}

void Database::execute(const QString& sql, const QStringList& parameters) {
    // Inside a transaction a second connection would not see the uncommitted changes, and its
    // writes would wait for the lock that this very thread holds.
    if (transaction_)
        transaction_->execute(sql, parameters);
    else
        getConnection()->execute(sql, parameters);
}

RowSet Database::query(const QString& sql, const QStringList& parameters) {
    if (transaction_)
        return transaction_->query(sql, parameters);
    return getConnection()->query(sql, parameters);
}

void Database::transaction(const std::function<void()>& work) {
    // A nested call joins the outer transaction and has no rollback of its own: if the outer work
    // catches an exception from the inner one, what the inner one wrote is still committed.
    if (transaction_) {
        work();
        return;
    }
    const std::unique_ptr<Connection> connection = getConnection();
    // IMMEDIATE takes the write lock at the start, so work that reads first and writes later
    // cannot find in between that another connection has written.
    connection->execute(QStringLiteral("BEGIN IMMEDIATE"));
    transaction_ = connection.get();
    try {
        work();
        // Cleared before the COMMIT and also on failure, since the pointer would otherwise outlive
        // the connection, which ends with this function.
        transaction_ = nullptr;
        connection->execute(QStringLiteral("COMMIT"));
    } catch (...) {
        transaction_ = nullptr;
        rollbackQuietly(*connection);
        throw;
    }
}

void Database::createTables(Connection& connection) {
    runScript(connection, QLatin1String(kCreationScript), false);
}

void Database::runScript(Connection& connection, const QString& name, bool ignoreFailures) {
    const QString script = setup_.readScript(name);
    // readResource() answers a missing script with an empty text. Throwing here makes a rebuild
    // roll back instead of committing a database without its tables.
    if (script.trimmed().isEmpty())
        throw DbError("the script " + name.toStdString() + " is missing or empty");
    for (const QString& statement : statements(script)) {
        if (!ignoreFailures) {
            connection.execute(statement);
            continue;
        }
        // Meant for the drop script, where a table may not exist. Damage is still thrown, so that
        // getConnection() can set the file aside.
        try {
            connection.execute(statement);
        } catch (const DbError& e) {
            if (e.isCorruption())
                throw;
        }
    }
}

void Database::checkVersion(Connection& connection) {
    connection.execute(QStringLiteral("PRAGMA APP.journal_mode = WAL"));
    const RowSet check = connection.query(QStringLiteral("PRAGMA APP.quick_check"));
    // A sound database answers with the single row "ok"; otherwise the rows describe the damage,
    // and the first goes into the message. The corruption code sends this the same way as damage
    // SQLite finds itself.
    if (check.isEmpty() || check.get(0).getValue(0) != QLatin1String("ok"))
        throw DbError("integrity check failed: " + (check.isEmpty()
                                                        ? std::string("no answer")
                                                        : check.get(0).getValue(0).toStdString()),
                      SQLITE_CORRUPT);

    QString stored;
    bool known = true;
    try {
        for (const Row& row : connection.query(QStringLiteral(
                 "SELECT INFO_VALUE FROM APP.VERSION_INFO WHERE INFO_KEY = 'VERSION'")))
            stored = row.get(QStringLiteral("INFO_VALUE"));
    } catch (const DbError& e) {
        if (e.isCorruption())
            throw;
        console::out(QStringLiteral("prob"));
        known = false;
    }
    // The tables are compared only when the version fits, as another version means a rebuild
    // anyway. With version_ "1.3", a stored "1.2" leaves missing empty and labels the copy "v1.2";
    // a stored "1.3" without one of its tables gives "incomplete", and an unreadable VERSION_INFO
    // "unversioned".
    const QStringList missing = stored == version_ ? missingFromSchema(connection) : QStringList();
    if (stored == version_ && missing.isEmpty()) {
        versionChecked_ = true;
        return;
    }
    // A database just made from the script holds the empty version and no player yet;
    // anything else may hold someone's progress, so a copy is kept first.
    if ((!known || !stored.isEmpty()) && !backedUp_) {
        const QString label = !known              ? QStringLiteral("unversioned")
                              : missing.isEmpty() ? QStringLiteral("v") + stored
                                                  : QStringLiteral("incomplete");
        const QString copy = DatabaseFiles::backup(connection, file(), label);
        // Set before the rebuild, so that when it fails and a later opening tries again, the same
        // database is not copied twice.
        backedUp_ = true;
        if (missing.isEmpty())
            console::out(
                QStringLiteral(
                    "Rebuilding the game data for version %1; the old database is kept as %2")
                    .arg(version_, copy));
        else
            console::out(QStringLiteral("The game data lacks %1; rebuilding it, the old database "
                                        "is kept as %2")
                             .arg(missing.join(QStringLiteral(", ")), copy));
    }
    rebuild(connection);
    // Copies a start killed halfway left as drafts.
    DatabaseFiles::removeDrafts(file());
    versionChecked_ = true;
}

// Names what the store lacks, as "VERSION_INFO" for a whole table or "VERSION_INFO.INFO_VALUE" for
// one column. Extra tables, extra columns and differing column types go unreported.
QStringList Database::missingFromSchema(Connection& connection) {
    // The script's tables, made empty in memory: what the store should hold.
    const auto expected = Connection::open(QString(), Connection::Mode::Scratch);
    for (const QString& statement : statements(setup_.readScript(QLatin1String(kCreationScript))))
        if (statement.trimmed().startsWith(QLatin1String("CREATE"), Qt::CaseInsensitive))
            expected->execute(statement);
    QStringList missing;
    for (const Row& row : expected->query(QStringLiteral(
             "SELECT name FROM APP.sqlite_master WHERE type = 'table' AND name NOT LIKE "
             "'sqlite_%' ORDER BY name"))) {
        const QString table = row.get(QStringLiteral("name"));
        const QStringList stored = connection.columns(QStringLiteral("APP"), table);
        if (stored.isEmpty()) {
            missing << table;
            continue;
        }
        for (const QString& column : expected->columns(QStringLiteral("APP"), table))
            if (!stored.contains(column, Qt::CaseInsensitive))
                missing << table + QLatin1Char('.') + column;
    }
    return missing;
}

void Database::rebuild(Connection& connection) {
    connection.execute(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        // The order matters: the players' rows are copied before the drop and put back once the
        // new tables exist. The version comes last, over the value the creation script has just
        // seeded. A failure anywhere rolls back to the old tables and the old version.
        CarryOver carry(connection, setup_.carried);
        carry.save();
        runScript(connection, QLatin1String(kDropScript), true);
        runScript(connection, QLatin1String(kCreationScript), false);
        carry.restore();
        storeVersion(connection);
        connection.execute(QStringLiteral("COMMIT"));
    } catch (...) {
        rollbackQuietly(connection);
        throw;
    }
}

QString Database::readResource(const QString& name) {
    QFile resource(QStringLiteral(":/") + name);
    if (!resource.open(QIODevice::ReadOnly)) {
        console::err(QStringLiteral("Cannot read the resource ") + name);
        return QString();
    }
    return QString::fromUtf8(resource.readAll());
}

} // namespace db
