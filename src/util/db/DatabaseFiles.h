#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace db {

class Connection;

// The files around the database: a private folder, private files, the copy kept
// before a rebuild and the damaged file moved out of the way.
class DatabaseFiles {
public:
    // Makes the folder (mode 0700) when it is missing; throws DbError when it cannot.
    static void ensureFolder(const QString& folder);
    // Creates an empty file only the user may read (mode 0600); throws DbError.
    static void createPrivateFile(const QString& path);
    // Removes a log left behind by a database file that no longer exists.
    static void removeStaleLogs(const QString& file);
    // A name beside the file, of this process alone, to build a new database under.
    static QString draftName(const QString& file);
    // Flushes the file's bytes to the disk; throws DbError.
    static void syncFile(const QString& path);
    // Gives the draft the file's name in one step, never over an existing file, and
    // makes the new name durable. False when the file exists (another start made it).
    static bool publish(const QString& draft, const QString& file);
    // Removes drafts (with their logs) of the database and of its copies that a start
    // killed while building left behind.
    static void removeDrafts(const QString& file);
    // Copies of each kind kept beside the file; older ones are removed as new ones come.
    static constexpr int kKeptCopies = 3;
    enum class Copies { Version, Damaged };

    // Writes a consistent copy of the attached database beside it, under its name only
    // once whole; returns its path. Only the newest kKeptCopies version copies stay.
    static QString backup(Connection& connection, const QString& file, const QString& label);
    // Renames the file and its logs aside; returns the new name of the file. Only the
    // newest kKeptCopies damaged files stay.
    static QString setAside(const QString& file);
    // Removes all but the newest kKeptCopies copies of one kind (a damaged one with its
    // logs), saying on the console which; returns their paths. Newest by the order they
    // were made in, not by the clock; justMade, when given, stays whatever the order.
    static QStringList removeOldCopies(const QString& file, Copies kind,
                                       const QString& justMade = QString());

private:
    struct Copy {
        QString path;
        qint64 number;
        QString stamp;
    };
    // The copies of one kind beside the file, newest first.
    static std::vector<Copy> copiesOf(const QString& file, Copies kind);
    static QString freeName(const QString& file, const QString& label, Copies kind);
};

} // namespace db
