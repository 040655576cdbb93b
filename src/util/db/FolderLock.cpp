/*
 * Takes a lock on one file in the data folder and ties it to the life of the returned object.
 * Windows goes through QLockFile, other systems through flock on an open descriptor. Both try once
 * without waiting: a lock held elsewhere gives null, any other failure throws DbError.
 */
#include "util/db/FolderLock.h"

#include "util/db/DatabaseFiles.h"
#include "util/db/DbError.h"

#include <QFile>
#include <QLockFile>

#include <sqlite3.h>

#ifndef _WIN32
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace db {

std::unique_ptr<FolderLock> FolderLock::tryAcquire(const QString& folder) {
    DatabaseFiles::ensureFolder(folder);
    const QString path = folder + QLatin1Char('/') + QLatin1String(kFileName);
    std::unique_ptr<FolderLock> lock(new FolderLock);
#ifdef _WIN32
    lock->file_ = std::make_unique<QLockFile>(path);
    // Only a lock whose process is gone is stale, however old it is.
    lock->file_->setStaleLockTime(0);
    if (!lock->file_->tryLock(0)) {
        // Only LockFailedError means that another process holds the lock; the rest concern the
        // file itself.
        if (lock->file_->error() == QLockFile::LockFailedError)
            return nullptr;
        throw DbError("cannot make the lock file " + path.toStdString(), SQLITE_CANTOPEN);
    }
#else
    // Not inherited by any process the game starts: the lock dies with the game.
    lock->fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock->fd_ < 0)
        throw DbError("cannot make the lock file " + path.toStdString() + ": " +
                          std::strerror(errno),
                      SQLITE_CANTOPEN);
    // The lock belongs to this open descriptor, so fd_ must stay open as long as the folder is to
    // be held.
    if (::flock(lock->fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return nullptr;
        throw DbError("cannot lock " + path.toStdString() + ": " + std::strerror(errno),
                      SQLITE_CANTOPEN);
    }
#endif
    return lock;
}

FolderLock::~FolderLock() {
#ifndef _WIN32
    // Still -1 when the open failed. Closing drops the lock but leaves the file in place.
    if (fd_ >= 0)
        ::close(fd_);
#endif
}

} // namespace db
