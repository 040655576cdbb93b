/*
 * Makes file writes run out of room on demand, by one of two routes that the constructor's mount
 * attempt picks for the object's life. On the tmpfs, a filler file eats the free space and
 * deleting it gives the space back. Without the mount, the soft file size limit of the whole
 * process drops to zero until free() restores it.
 */
#include "support/FullDisk.h"

#include <QFile>

#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace testing_support {

namespace {
const char* const kFiller = "/.filler";
}

FullDisk::FullDisk() {
    // Room for a store and a few copies of it; fill() takes the rest.
    mounted_ = ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs",
                       MS_NOSUID | MS_NODEV, "size=4m,mode=0700") == 0;
}

FullDisk::~FullDisk() {
    free();
    // Runs before dir_ is destroyed, so the folder is no longer a mount point when QTemporaryDir
    // removes it.
    if (mounted_)
        ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}

void FullDisk::fill() {
    if (!mounted_) {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        previousLimit_ = limit.rlim_cur;
        // Ignored before the limit drops: SIGXFSZ by default kills the process, while an ignored
        // one lets the write fail with EFBIG.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        limit.rlim_cur = 0;
        limited_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        return;
    }
    const QByteArray filler = QFile::encodeName(dir_.path() + QLatin1String(kFiller));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    static const char block[4096] = {};
    while (::write(fd, block, sizeof block) > 0) {
    }
    // The last page may take less than a block.
    while (::write(fd, block, 1) > 0) {
    }
    ::close(fd);
}

void FullDisk::free() {
    if (limited_) {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = previousLimit_;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, previousHandler_);
        limited_ = false;
    }
    if (mounted_)
        QFile::remove(dir_.path() + QLatin1String(kFiller));
}

} // namespace testing_support
