/*
 * Manages the files beside an SQLite database: private creation, flushing, naming, backups and
 * pruning of old copies. New content is written under a random draft name, flushed, and only then
 * moved to its final name by a step that refuses to overwrite. Backups and damaged files carry
 * their kind, stamp and count in their names, and those names are the only record: freeName writes
 * them, and copiesOf reads them back to number the next copy and to choose which ones go. The
 * naming format and its parser must therefore change together.
 */
#include "util/db/DatabaseFiles.h"

#include "util/console/Console.h"
#include "util/db/Connection.h"
#include "util/db/DbError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace db {

namespace {

const char* const kLogSuffixes[] = {"-wal", "-shm", "-journal"};
// draftName writes this mark and removeDrafts searches for it. A draft's name ends in the mark and
// hex digits, so parseCopyName never takes one for a finished copy.
const char* const kDraftMark = ".draft-";
const char* const kDamagedLabel = "damaged";
const char* const kStampFormat = "yyyyMMdd-HHmmss";

// A copy's name beside the file: "<file>.<label>-<stamp>-<n>". The stamp is for the
// reader; n counts the copies of its kind, so their order holds whatever the clock said
// when each was made. Copies of older games have no n and count as the first.
struct CopyName {
    QString label;
    QString stamp;
    qint64 number = 1;
};

std::optional<CopyName> parseCopyName(const QString& fileName, const QString& name) {
    // The label may itself hold dots and dashes, because the stamp is matched from the end of the
    // name. After the database's name, ".1.4-STAMP-12" gives label "1.4" and number 12. At most 15
    // digits are accepted, so the number always fits a qint64.
    static const QRegularExpression pattern(
        QStringLiteral("^\\.([A-Za-z0-9._-]+)-(\\d{8}-\\d{6})(?:-(\\d{1,15}))?$"));
    if (!name.startsWith(fileName))
        return std::nullopt;
    const QRegularExpressionMatch match = pattern.match(name.mid(fileName.size()));
    if (!match.hasMatch())
        return std::nullopt;
    CopyName copy{match.captured(1), match.captured(2)};
    if (match.hasCaptured(3))
        copy.number = match.captured(3).toLongLong();
    return copy;
}

#ifndef _WIN32

std::string lastError() {
    return std::strerror(errno);
}

// rename() that fails with EEXIST instead of replacing what is there.
bool moveNoReplace(const char* from, const char* to) {
#ifdef __linux__
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return true;
    // These two codes mean that the kernel or file system lacks the flag, so the link is tried.
    // Any other failure is final, and errno stays set for publish, which tells EEXIST from the
    // rest.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    // A file system without that rename: a hard link refuses a taken name just as well.
    if (::link(from, to) != 0)
        return false;
    ::unlink(from);
    return true;
}

// Best effort: should the new name not survive a crash, the next start builds again.
void syncFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

#endif

} // namespace

void DatabaseFiles::ensureFolder(const QString& folder) {
    QDir dir(folder);
    if (dir.exists())
        return;
    // mkpath also makes missing parents, but only the last folder gets the narrow mode. A folder
    // that already existed keeps the mode it had.
    if (!QDir().mkpath(folder))
        throw DbError("cannot create the database folder " + folder.toStdString(), SQLITE_CANTOPEN);
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void DatabaseFiles::createPrivateFile(const QString& path) {
    QFile file(path);
    // NewOnly makes the open fail when the name is taken, so an existing file is never truncated.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw DbError("cannot create " + path.toStdString() + ": " +
                          file.errorString().toStdString(),
                      SQLITE_CANTOPEN);
    // Still empty, so nothing was readable before the mode is narrowed.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.close();
}

// Call this only when the database file itself is gone. Beside a living file a log may hold
// committed changes not yet copied back, while an old log left beside a new file of the same name
// could be mistaken for its own.
void DatabaseFiles::removeStaleLogs(const QString& file) {
    for (const char* suffix : kLogSuffixes)
        QFile::remove(file + QLatin1String(suffix));
}

QString DatabaseFiles::draftName(const QString& file) {
    return file + QLatin1String(kDraftMark) +
           QString::number(QRandomGenerator::system()->generate64(), 16);
}

void DatabaseFiles::syncFile(const QString& path) {
#ifdef _WIN32
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    // FlushFileBuffers needs a handle with write access, though nothing is written here.
    const HANDLE handle =
        CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    const bool flushed = handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle);
    if (handle != INVALID_HANDLE_VALUE)
        CloseHandle(handle);
    if (!flushed)
        throw DbError("cannot flush " + path.toStdString() + " to the disk");
#else
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw DbError("cannot open " + path.toStdString() + ": " + lastError());
    const bool flushed = ::fsync(fd) == 0;
    // The reason is taken before close, which may overwrite errno.
    const std::string why = flushed ? std::string() : lastError();
    ::close(fd);
    if (!flushed)
        throw DbError("cannot flush " + path.toStdString() + " to the disk: " + why);
#endif
}

bool DatabaseFiles::publish(const QString& draft, const QString& file) {
#ifdef _WIN32
    const std::wstring from = QDir::toNativeSeparators(draft).toStdWString();
    const std::wstring to = QDir::toNativeSeparators(file).toStdWString();
    // Without the replace flag the move fails on a taken name. Write-through waits until the move
    // is on the disk, which syncFolder does on the other systems.
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH))
        return true;
    const DWORD error = GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return false;
    throw DbError("cannot name the new database " + file.toStdString());
#else
    if (!moveNoReplace(QFile::encodeName(draft).constData(), QFile::encodeName(file).constData())) {
        if (errno == EEXIST)
            return false;
        throw DbError("cannot name the new database " + file.toStdString() + ": " + lastError());
    }
    syncFolder(QFileInfo(file).path());
    return true;
#endif
}

void DatabaseFiles::removeDrafts(const QString& file) {
    // The pattern matches drafts of any process, so this must not run while another one is still
    // building.
    const QFileInfo info(file);
    QDir folder(info.path());
    // Drafts of the database and of its copies alike.
    for (const QString& name : folder.entryList(
             {info.fileName() + QLatin1Char('*') + QLatin1String(kDraftMark) + QLatin1Char('*')},
             QDir::Files | QDir::Hidden | QDir::System))
        folder.remove(name);
}

QString DatabaseFiles::freeName(const QString& file, const QString& label, Copies kind) {
    const QString stamp = QDateTime::currentDateTime().toString(QLatin1String(kStampFormat));
    QString safe = label;
    // The allowed characters are those of the label in parseCopyName. A character outside that set
    // would make the copy unrecognisable, and it would be neither counted nor pruned.
    safe.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    const QString base =
        file + QLatin1Char('.') + safe + QLatin1Char('-') + stamp + QLatin1Char('-');
    // One above the highest count of this kind: copies 2 and 5 give 6, an uncounted one alone
    // gives 2, and none gives 1.
    qint64 number = 1;
    for (const Copy& copy : copiesOf(file, kind))
        number = std::max(number, copy.number + 1);
    QString name = base + QString::number(number);
    while (QFileInfo::exists(name))
        name = base + QString::number(++number);
    return name;
}

QString DatabaseFiles::backup(Connection& connection, const QString& file, const QString& label) {
    const QString target = freeName(file, label, Copies::Version);
    // Written under a draft name and named only once whole, as the database itself: a
    // kill halfway leaves no file that looks like a copy and is not one.
    const QString draft = draftName(target);
    // VACUUM INTO accepts a target that exists as long as it is empty, so the narrow mode is set
    // before any data arrives.
    createPrivateFile(draft);
    try {
        // The engine's own copy reads one snapshot, unlike copying the file with its log.
        connection.execute(QStringLiteral("VACUUM APP INTO ?1"), {draft});
        syncFile(draft);
        // A taken name throws into the handler below, so the draft is removed on this path too.
        if (!publish(draft, target))
            throw DbError("the name of the copy " + target.toStdString() + " was taken");
    } catch (...) {
        QFile::remove(draft);
        throw;
    }
    // Pruning waits until the new copy has its final name, so a failed backup costs no older copy.
    removeOldCopies(file, Copies::Version, target);
    return target;
}

QString DatabaseFiles::setAside(const QString& file) {
    const QString aside = freeName(file, QLatin1String(kDamagedLabel), Copies::Damaged);
    // The main file moves first: if that fails, its logs are still beside it under matching names.
    if (!QFile::rename(file, aside))
        throw DbError("cannot move the damaged database " + file.toStdString() + " aside");
    // The engine finds a log by the database's name, so the logs take the new name along with the
    // file.
    for (const char* suffix : kLogSuffixes)
        if (QFileInfo::exists(file + QLatin1String(suffix)))
            QFile::rename(file + QLatin1String(suffix), aside + QLatin1String(suffix));
    removeOldCopies(file, Copies::Damaged, aside);
    return aside;
}

std::vector<DatabaseFiles::Copy> DatabaseFiles::copiesOf(const QString& file, Copies kind) {
    const QFileInfo info(file);
    const QDir folder(info.path());
    std::vector<Copy> copies;
    for (const QFileInfo& entry :
         folder.entryInfoList({info.fileName() + QStringLiteral(".*")}, QDir::Files)) {
        const std::optional<CopyName> name = parseCopyName(info.fileName(), entry.fileName());
        // Both sides are booleans: a "damaged" label passes only for Damaged, every other label
        // only for Version.
        if (!name || (name->label == QLatin1String(kDamagedLabel)) != (kind == Copies::Damaged))
            continue;
        copies.push_back({entry.filePath(), name->number, name->stamp});
    }
    // Newest first: by their count; among the uncounted copies of older games, by stamp.
    std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) {
        // The stamp has a fixed width, year first, so comparing it as text orders it by time.
        return std::tie(a.number, a.stamp) > std::tie(b.number, b.stamp);
    });
    return copies;
}

QStringList DatabaseFiles::removeOldCopies(const QString& file, Copies kind,
                                           const QString& justMade) {
    std::vector<Copy> copies = copiesOf(file, kind);
    // The copy just made is kept first, whatever its name says.
    const auto made = std::find_if(copies.begin(), copies.end(), [&justMade](const Copy& c) {
        return !justMade.isEmpty() && QFileInfo(c.path) == QFileInfo(justMade);
    });
    // Moves the new copy to the front and keeps the order of the rest. With counts 7, 6, 5, 4 and
    // 4 just made, the list becomes 4, 7, 6, 5, and 5 is removed.
    if (made != copies.end())
        std::rotate(copies.begin(), made, made + 1);
    QStringList removed;
    for (std::size_t i = kKeptCopies; i < copies.size(); ++i) {
        const QString& path = copies[i].path;
        // A copy that cannot be removed is left out of the result and does not stop the others;
        // the next pruning finds it again.
        if (!QFile::remove(path)) {
            console::err(QStringLiteral("Cannot remove the old database copy ") + path);
            continue;
        }
        for (const char* suffix : kLogSuffixes)
            QFile::remove(path + QLatin1String(suffix));
        console::out(QStringLiteral("Removed the old database copy ") + path);
        removed << path;
    }
    return removed;
}

} // namespace db
