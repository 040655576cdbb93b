#pragma once

#include <QLocalSocket>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

namespace db {
class FolderLock;
}

namespace cindermoor {

// One running game per data folder. The first start holds the folder's lock and hears
// later starts; a later start asks it to bring its window forward and gives way.
class OneCopy : public QObject {
    Q_OBJECT
public:
    // Tries the lock of the data folder the game would use.
    OneCopy();
    // applicationData: the folder whose "Cindermoor" folder holds the store.
    explicit OneCopy(const QString& applicationData);
    ~OneCopy() override;

    // Another running game holds the folder.
    bool taken() const { return taken_; }
    // Why the folder could not be made or locked (a lock file that cannot be made, a
    // file system without locks), as a console line; empty when it was locked or taken.
    // Such a game must keep off the store: another copy could be writing it.
    const QString& lockRefused() const { return refused_; }
    // A later start: asks the running game to come forward; true when it heard.
    bool callRunning();
    // The running game: `bringForward` runs whenever a later start asks.
    void listen(std::function<void()> bringForward);
    // Stops hearing later starts and removes the name they call.
    void stopListening();

    // Where later starts call: a socket in the user's runtime folder.
    QString serverName() const;

private:
    QLocalSocket::SocketOptions socketOptions() const;

    QString folder_;
    std::unique_ptr<db::FolderLock> lock_;
    bool taken_ = false;
    QString refused_;
    QLocalServer* server_ = nullptr;
};

} // namespace cindermoor
