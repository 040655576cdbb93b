/*
 * Finds the folder holding the game's resources and builds paths from it. A folder given to
 * setProgramDir wins; otherwise each call looks again from the executable's place.
 */
#include "util/files/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace files {
namespace {

QString& overrideDir() {
    static QString dir;
    return dir;
}

QString executableDir() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without an application object, the resolved link to the running executable gives its folder.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

} // namespace

QString programDir() {
    if (!overrideDir().isEmpty())
        return overrideDir();
    const QString exeDir = executableDir();
    if (QFileInfo::exists(exeDir + QStringLiteral("/res")))
        return exeDir;
    // For example, /usr/bin leads to /usr/share/cindermoor.
    const QString installed = QDir::cleanPath(exeDir + QStringLiteral("/../share/cindermoor"));
    if (QFileInfo::exists(installed))
        return installed;
    return exeDir;
}

QString beside(const QString& relativePath) {
    return programDir() + QLatin1Char('/') + relativePath;
}

void setProgramDir(const QString& dir) {
    overrideDir() = dir;
}

} // namespace files
