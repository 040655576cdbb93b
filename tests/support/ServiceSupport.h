#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace testing_support {

// Points the game's data folder (XDG data home) at a fresh temporary folder while it
// lives, so a test starts from an empty machine and never touches the real one.
class ScopedDataHome {
public:
    ScopedDataHome();
    ~ScopedDataHome();
    ScopedDataHome(const ScopedDataHome&) = delete;
    ScopedDataHome& operator=(const ScopedDataHome&) = delete;

    QString path() const { return dir_.path(); }
    // <data home>/Cindermoor
    QString databaseFolder() const { return dir_.path() + QStringLiteral("/Cindermoor"); }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
    bool hadPrevious_ = false;
};

// The largest difference of one channel (colour or alpha) between two pictures of one
// size.
int largestChannelDifference(const QImage& a, const QImage& b);

// One-device-pixel stripes of a picture of `logical` layout size at `ratio` device pixels
// per layout pixel: any resampling on the way to the screen smears them.
QPixmap stripes(QSize logical, int ratio);

} // namespace testing_support

namespace testing_support {

// A private copy of the program's folder (texts, pictures, sounds) that a test may
// damage; the game reads it while the copy lives.
class ProgramCopy {
public:
    ProgramCopy();
    ~ProgramCopy();
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    QString path() const { return dir_.path(); }
    // Replaces one file (relative to the folder) with the given bytes.
    void write(const QString& relative, const QByteArray& content);
    void remove(const QString& relative);
    // The original bytes of a file of the real program folder.
    QByteArray original(const QString& relative) const;

private:
    QString source_;
    QTemporaryDir dir_;
};

} // namespace testing_support
