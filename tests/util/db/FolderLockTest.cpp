#include "util/db/FolderLock.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#ifndef _WIN32
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

using db::FolderLock;

TEST(FolderLock, OneHolderAtATime) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Cindermoor"));
    auto first = FolderLock::tryAcquire(folder); // makes the missing folder
    ASSERT_TRUE(first);
    EXPECT_FALSE(FolderLock::tryAcquire(folder));
    // Another folder is another game's.
    EXPECT_TRUE(FolderLock::tryAcquire(dir.filePath(QStringLiteral("other"))));
    first.reset();
    EXPECT_TRUE(FolderLock::tryAcquire(folder));
}

#ifndef _WIN32
// A holder killed without a chance to clean up leaves a lock file behind, but no lock:
// the next start gets the folder at once, even before the dead process is reaped.
TEST(FolderLock, AKilledHolderLeavesNothingThatBlocks) {
    QTemporaryDir dir;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const auto lock = FolderLock::tryAcquire(dir.path());
        const char held = lock ? 'y' : 'n';
        (void)!::write(ready[1], &held, 1);
        ::pause();
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    EXPECT_FALSE(FolderLock::tryAcquire(dir.path()));

    ::kill(child, SIGKILL);
    std::unique_ptr<FolderLock> after;
    QElapsedTimer waited;
    waited.start();
    while (!after && waited.elapsed() < 5000) {
        after = FolderLock::tryAcquire(dir.path());
        if (!after)
            QThread::msleep(10);
    }
    EXPECT_TRUE(after);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
}
#endif
