#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace db {

// Keeps the data folder for this process alone while it lives, so two copies of the
// game never write one store. The system lets go of the lock when the process ends,
// however it ends: a crashed or killed copy leaves nothing behind that blocks the next.
class FolderLock {
public:
    static constexpr const char* kFileName = "cindermoor.lock";

    // Null when another running process holds the folder. Makes the folder when it is
    // missing; throws DbError when the lock file cannot be made.
    static std::unique_ptr<FolderLock> tryAcquire(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    FolderLock() = default;
#ifdef _WIN32
    std::unique_ptr<QLockFile> file_;
#else
    int fd_ = -1;
#endif
};

} // namespace db
