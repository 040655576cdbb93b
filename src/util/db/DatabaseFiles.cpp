#include "util/db/DatabaseFiles.h"

#include "util/db/Connection.h"
#include "util/db/DbError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace db {

namespace {

const char* const kLogSuffixes[] = {"-wal", "-shm", "-journal"};

} // namespace

void DatabaseFiles::ensureFolder(const QString& folder) {
    QDir dir(folder);
    if (dir.exists())
        return;
    if (!QDir().mkpath(folder))
        throw DbError("cannot create the database folder " + folder.toStdString());
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void DatabaseFiles::createPrivateFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw DbError("cannot create " + path.toStdString() + ": " +
                      file.errorString().toStdString());
    // Still empty, so nothing was readable before the mode is narrowed.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.close();
}

void DatabaseFiles::removeStaleLogs(const QString& file) {
    for (const char* suffix : kLogSuffixes)
        QFile::remove(file + QLatin1String(suffix));
}

QString DatabaseFiles::freeName(const QString& file, const QString& label) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString safe = label;
    safe.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    const QString base = file + QLatin1Char('.') + safe + QLatin1Char('-') + stamp;
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + QLatin1Char('-') + QString::number(n);
    return name;
}

QString DatabaseFiles::backup(Connection& connection, const QString& file, const QString& label) {
    const QString target = freeName(file, label);
    createPrivateFile(target);
    try {
        // The engine's own copy reads one snapshot, unlike copying the file with its log.
        connection.execute(QStringLiteral("VACUUM APP INTO ?1"), {target});
    } catch (...) {
        QFile::remove(target);
        throw;
    }
    return target;
}

QString DatabaseFiles::setAside(const QString& file) {
    const QString aside = freeName(file, QStringLiteral("damaged"));
    if (!QFile::rename(file, aside))
        throw DbError("cannot move the damaged database " + file.toStdString() + " aside");
    for (const char* suffix : kLogSuffixes)
        if (QFileInfo::exists(file + QLatin1String(suffix)))
            QFile::rename(file + QLatin1String(suffix), aside + QLatin1String(suffix));
    return aside;
}

} // namespace db
