/*
 * Uses a folder lock to decide which start may run and a local socket to let later starts call the
 * first. The constructor ends with the lock held, with taken_ set, or with a reason in refused_;
 * an empty data path leaves all three unset. The holder calls listen(), a later start
 * callRunning(), and both derive the same socket name from the folder.
 */
#include "OneCopy.h"

#include "util/console/Console.h"
#include "util/db/Database.h"
#include "util/db/DatabaseFiles.h"
#include "util/db/FolderLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace cindermoor {

namespace {
const QByteArray kForward = "forward\n";
}

OneCopy::OneCopy() : OneCopy(db::Database::applicationData()) {}

OneCopy::OneCopy(const QString& applicationData) {
    if (applicationData.isEmpty())
        return; // nowhere to store, so nothing two copies could spoil
    // Made absolute because serverName() hashes this path: starts from different working
    // directories must reach the same name.
    folder_ = QDir(db::Database::databaseFolder(applicationData)).absolutePath();
    try {
        db::DatabaseFiles::ensureFolder(folder_);
    } catch (const std::exception& e) {
        refused_ = QStringLiteral("The database cannot be opened: ") + QString::fromUtf8(e.what());
        return;
    }
    try {
        // No lock and no exception means another holder has it; an exception means locking itself
        // failed, so taken_ stays false.
        lock_ = db::FolderLock::tryAcquire(folder_);
        taken_ = !lock_;
    } catch (const std::exception& e) {
        refused_ = QStringLiteral("The data folder cannot be locked (") +
                   QString::fromUtf8(e.what()) + QLatin1Char(')');
    }
}

// Defined here because the header only declares FolderLock, and unique_ptr needs the full type to
// delete it.
OneCopy::~OneCopy() = default;

QString OneCopy::serverName() const {
    // 24 hex digits are 12 bytes of the hash. The name stays at 11 + 24 = 35 characters however
    // long the folder path is, which matters because socket paths have a small length limit.
    const QByteArray key =
        QCryptographicHash::hash(QFile::encodeName(folder_), QCryptographicHash::Sha256)
            .toHex()
            .left(24);
    const QString name = QStringLiteral("cindermoor-") + QString::fromLatin1(key);
#ifdef Q_OS_LINUX
    // The user's own runtime folder, never a shared temporary one; without it a name
    // outside the file system, which leaves nothing behind.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime + QLatin1Char('/') + name;
#endif
    return name;
}

QLocalSocket::SocketOptions OneCopy::socketOptions() const {
#ifdef Q_OS_LINUX
    // A slash shows that serverName() chose a file path. Both ends must use the same kind of name
    // or they never meet.
    if (!serverName().contains(QLatin1Char('/')))
        return QLocalSocket::AbstractNamespaceOption;
#endif
    return QLocalSocket::NoOptions;
}

bool OneCopy::callRunning() {
    QLocalSocket socket;
    socket.setSocketOptions(socketOptions());
    socket.connectToServer(serverName());
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(kForward);
    // True means the request was written, not that the window came forward; no reply is awaited.
    // Each wait lasts at most a second.
    const bool sent = socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return sent;
}

void OneCopy::listen(std::function<void()> bringForward) {
    if (!lock_)
        return;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(socketOptions() == QLocalSocket::AbstractNamespaceOption
                                  ? QLocalServer::AbstractNamespaceOption
                                  : QLocalServer::UserAccessOption);
    // We hold the lock: a name left behind is that of a copy that is gone.
    QLocalServer::removeServer(serverName());
    if (!server_->listen(serverName())) {
        console::err(QStringLiteral("Later starts cannot reach this game: ") +
                     server_->errorString());
        return;
    }
    connect(server_, &QLocalServer::newConnection, this, [this, bringForward] {
        while (QLocalSocket* caller = server_->nextPendingConnection()) {
            connect(caller, &QLocalSocket::readyRead, caller, [caller, bringForward] {
                if (caller->readAll().contains(kForward.trimmed()))
                    bringForward();
            });
            // Each caller's socket deletes itself once the later start hangs up.
            connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
        }
    });
}

void OneCopy::stopListening() {
    // server_ is still null if listen() was never called or returned for want of the lock.
    if (server_)
        server_->close();
}

} // namespace cindermoor
