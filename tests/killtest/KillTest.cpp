/*
 * Starts a saving child process again and again on one data folder, kills it after a random time
 * and then inspects the database it left. The child reports a save on its standard output after
 * the call has returned, so a line read from the pipe is a promise the file must keep. Promises
 * add up over the rounds and are compared with the stored score and pieces.
 */
#include "support/ServiceSupport.h"
#include "util/db/Connection.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSet>

#include <chrono>
#include <random>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs the child, reads what it reports for `lifetime`, kills it with SIGKILL and
// returns every complete line it wrote.
std::vector<std::string> runAndKill(std::chrono::milliseconds lifetime) {
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("no pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execl(CM_KILL_CHILD, CM_KILL_CHILD, static_cast<char*>(nullptr));
        // Reached when execl fails. _exit skips the exit handlers and stdio buffers copied from
        // the test process; the failed start shows up as a round without lines.
        _exit(127);
    }
    // The parent must drop its own write end, or the draining read below would never see end of
    // file and would hang.
    close(fds[1]);
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + lifetime;
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd p{fds[0], POLLIN, 0};
        // A timeout or an interrupted poll just goes round again, where the time left is worked
        // out anew.
        if (poll(&p, 1, static_cast<int>(left.count())) > 0) {
            const ssize_t got = read(fds[0], buffer, sizeof buffer);
            if (got <= 0)
                break;
            text.append(buffer, static_cast<size_t>(got));
        }
    }
    kill(pid, SIGKILL);
    int status = 0;
    // Reaps the child and makes sure it is gone before the caller opens the database.
    waitpid(pid, &status, 0);
    // Lines written before the kill can still be in the pipe, and they count as reported.
    for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(got));
    close(fds[0]);

    std::vector<std::string> lines;
    size_t start = 0;
    // For example, "S 5\nP 5\nS 6" gives "S 5" and "P 5".
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines; // a line cut short by the kill has no '\n' and is not counted
}

} // namespace

TEST(KillTest, EveryReportedSaveSurvivesAKillAndTheFileStaysWhole) {
    testing_support::ScopedDataHome home;
    const QString file = home.databaseFolder() + QStringLiteral("/cindermoor.db");
    std::mt19937 random(20261220);
    std::uniform_int_distribution<int> lifetime(5, 450);

    long long lastScore = 0;
    QSet<QString> pieces;
    int reported = 0;
    const auto started = std::chrono::steady_clock::now();
    int round = 0;
    for (; round < 60 && std::chrono::steady_clock::now() - started < std::chrono::seconds(18);
         ++round) {
        for (const std::string& line : runAndKill(std::chrono::milliseconds(lifetime(random)))) {
            ++reported;
            const long long n = std::stoll(line.substr(2));
            if (line[0] == 'S')
                lastScore = n;
            else
                pieces.insert(QStringLiteral("p_") + QString::number(n));
        }
        if (!QFileInfo::exists(file))
            continue; // killed before the first file was made
        auto connection = db::Connection::open(file, db::Connection::Mode::OpenExisting);
        ASSERT_EQ(
            connection->query(QStringLiteral("PRAGMA APP.integrity_check")).get(0).getValue(0),
            QStringLiteral("ok"))
            << "round " << round;
        // The child reports S before P for the same number, so without a score there are no pieces
        // to check either.
        if (lastScore == 0)
            continue;
        const db::RowSet score =
            connection->query(QStringLiteral("SELECT SCORE FROM APP.PROFILES WHERE PRF_ID = 1"));
        ASSERT_EQ(score.size(), 1);
        // The stored score may be ahead: a child killed between saving 42 and reporting it leaves
        // 41 as the last line.
        EXPECT_GE(score.get(0).getValue(0).toLongLong(), lastScore) << "round " << round;
        QSet<QString> stored;
        for (const db::Row& row : connection->query(
                 QStringLiteral("SELECT PIECE_NAME FROM APP.PUZZLEPIECES WHERE PRF_ID = 1")))
            stored.insert(row.getValue(0));
        // A subset check for the same reason: a stored piece may have gone unreported.
        EXPECT_TRUE(stored.contains(pieces)) << "round " << round;
    }
    std::printf("%d rounds, %d saves reported, last score %lld\n", round, reported, lastScore);
    EXPECT_GT(reported, 100); // the child got far enough to be killed mid-work many times
}
