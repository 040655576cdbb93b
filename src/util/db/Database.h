#pragma once

#include "util/db/CarriedTable.h"
#include "util/db/Connection.h"
#include "util/db/DbError.h"
#include "util/db/Row.h"
#include "util/db/RowSet.h"
#include "util/db/Table.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

namespace db {

// The game's database: one file in <AppData>/Cindermoor, created from the shipped
// script on first start and rebuilt when its data version is not the program's.
// Every operation opens a connection of its own and closes it when done.
class Database {
public:
    using ScriptReader = std::function<QString(const QString& name)>;

    struct Setup {
        // The players' tables, kept when the content is rebuilt.
        QList<CarriedTable> carried;
        // Where the scripts come from; readResource when empty.
        ScriptReader readScript;
    };

    static constexpr const char* kCreationScript = "db.properties";
    static constexpr const char* kDropScript = "dbr.properties";
    static constexpr const char* kFileName = "cindermoor.db";

    explicit Database(const QString& version, Setup setup = {});
    // Closes the store: the log is copied into the file and removed.
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Creates the database when it is missing; runs the version check once per run.
    // Throws DbError when no connection can be had.
    std::unique_ptr<Connection> getConnection();

    void execute(const QString& sql);
    void execute(const QString& sql, const QStringList& parameters);
    RowSet query(const QString& sql, const QStringList& parameters = {});
    // Runs work with every statement of this database on one connection, in one
    // transaction: all of its writes are stored or none. A transaction inside another
    // joins it. Throws what work or the commit threw, after rolling back.
    void transaction(const std::function<void()>& work);
    Table getTable(const QString& name) { return Table(*this, name); }

    // Runs the creation script on the connection (the caller holds the transaction).
    void createTables(Connection& connection);
    // Compares the stored data version with ours and rebuilds when they differ, or when
    // a table or column the creation script makes is missing.
    void checkVersion(Connection& connection);
    // The tables ("LEVELS") and columns ("LEVELS.GIFT") the creation script makes that
    // the connection's database lacks.
    QStringList missingFromSchema(Connection& connection);

    // The whole text of a resource compiled into the program (":/" + name), as UTF-8.
    static QString readResource(const QString& name);

    // The application-data folder of this user, empty when there is none.
    static QString applicationData();
    // The folder the database lives in: "Cindermoor" in the application-data folder.
    static QString databaseFolder(const QString& applicationData);

    // The application-data folder; the database lives in its "Cindermoor" folder.
    QString folder() const { return folder_; }
    QString databaseFolder() const;
    QString file() const;
    const QString& version() const { return version_; }

    // From now on every Database of this process keeps off the file on the disk: it
    // opens nothing there and tells `why` as its open failure (another copy of the game
    // may be writing it, unseen).
    static void keepOffTheDisk(const QString& why);
    static bool keptOffTheDisk();
    // Why the store could not be opened when this Database was made; empty when it was.
    const QString& openFailure() const { return openFailure_; }
    // From now on a fresh store in memory, gone when the game ends: play without saving.
    void playWithoutSaving();
    bool withoutSaving() const { return !memoryName_.isEmpty(); }

    // Where a damaged database found in this run was set aside, handed out once so the
    // player is told once; empty when there is none or it was taken.
    QString takeDamagedCopy() { return std::exchange(damagedCopy_, QString()); }

private:
    // Builds the database under a draft name and gives it the file's name only once it
    // is whole and on the disk: a start killed halfway leaves no file the game would take.
    void createFile();
    // The creation script and our version, in one transaction on the draft.
    void build(const QString& draft);
    void storeVersion(Connection& connection);
    void runScript(Connection& connection, const QString& name, bool ignoreFailures);
    void rebuild(Connection& connection);
    std::unique_ptr<Connection> openChecked();

    QString folder_;
    QString version_;
    bool versionChecked_ = false;
    bool backedUp_ = false; // one copy per run, even when rebuilds keep failing
    QString damagedCopy_;
    QString openFailure_;
    QString memoryName_; // the store in memory, when playing without saving
    // Never used for a statement. While one connection stays open the engine keeps its
    // index of the write-ahead log, so each short connection neither rebuilds it from the
    // log nor makes every later commit copy the whole log back.
    std::unique_ptr<Connection> logKeeper_;
    Setup setup_;
    // While transaction() runs: the connection every statement goes to.
    Connection* transaction_ = nullptr;
};

} // namespace db
