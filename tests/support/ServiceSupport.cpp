/*
 * Prepares the surroundings of a test and supplies helpers for checking pictures. ScopedDataHome
 * and ProgramCopy each redirect a process-wide setting in the constructor, an environment variable
 * or the program folder, and undo that in the destructor. The redirection therefore lasts exactly
 * as long as the object, which has to outlive the code that reads from the folder.
 */
#include "support/ServiceSupport.h"

#include <QDir>
#include <QtGlobal>

#include <algorithm>
#include <cstdlib>

namespace testing_support {

ScopedDataHome::ScopedDataHome() {
    // qgetenv returns an empty array both for an unset and for an empty variable, so this flag
    // tells the destructor whether to restore or to unset.
    hadPrevious_ = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    previous_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dir_.path().toUtf8());
}

ScopedDataHome::~ScopedDataHome() {
    if (hadPrevious_)
        qputenv("XDG_DATA_HOME", previous_);
    else
        qunsetenv("XDG_DATA_HOME");
}

} // namespace testing_support

#include "util/files/ProgramFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace testing_support {

ProgramCopy::ProgramCopy() : source_(files::programDir()) {
    // Small files are copied so they can be damaged; the picture set is linked.
    QDirIterator it(source_ + QStringLiteral("/res"), QDir::Files, QDirIterator::Subdirectories);
    const QDir from(source_);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString rel = from.relativeFilePath(file);
        // QFile::copy creates no folders, so the parent comes first: for res/a/b.txt this makes
        // res/a in the copy.
        QDir(dir_.path()).mkpath(QFileInfo(rel).path());
        QFile::copy(file, dir_.filePath(rel));
    }
    QDir(dir_.path()).mkpath(QStringLiteral("sounds"));
    const QStringList sounds = QDir(source_ + QStringLiteral("/sounds")).entryList(QDir::Files);
    for (const QString& name : sounds)
        QFile::copy(source_ + QStringLiteral("/sounds/") + name, dir_.filePath("sounds/" + name));
    for (const QString& set : {QStringLiteral("images.rcc"), QStringLiteral("images@2x.rcc")})
        QFile::link(source_ + QLatin1Char('/') + set, dir_.filePath(set));
    files::setProgramDir(dir_.path());
}

ProgramCopy::~ProgramCopy() {
    files::setProgramDir(QString());
}

void ProgramCopy::write(const QString& relative, const QByteArray& content) {
    QFile f(dir_.filePath(relative));
    // Removing first matters for the linked picture sets: opening the link for writing would
    // change the real file, while this deletes only the link.
    f.remove();
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
}

void ProgramCopy::remove(const QString& relative) {
    QFile::remove(dir_.filePath(relative));
}

QByteArray ProgramCopy::original(const QString& relative) const {
    QFile f(source_ + QLatin1Char('/') + relative);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace testing_support

namespace testing_support {

int largestChannelDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // Keeps the running maximum over four channels: pixels (10, 10, 10, 255) and (13, 8,
            // 10, 255) give 3. The loops follow a's size, so b must be at least as large.
            largest =
                std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

} // namespace testing_support

namespace testing_support {

QPixmap stripes(QSize logical, int ratio) {
    QImage image(logical * ratio, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, x % 2 ? qRgb(250, 250, 250) : qRgb(10, 10, 10));
    QPixmap picture = QPixmap::fromImage(image);
    // Set after the pixels are drawn at device size: 10 x 4 at ratio 2 is a 20 x 8 image that
    // still lays out as 10 x 4.
    picture.setDevicePixelRatio(ratio);
    return picture;
}

} // namespace testing_support
