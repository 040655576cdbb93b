#pragma once

#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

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

// The descendant of root whose objectName (the action name) is `action`, or null.
QWidget* findByAction(QWidget* root, const QString& action);

// Keeps a picture of the widget for review as <name>.png in the folder that
// CM_GAME_SHOTS names; without it nothing is written, so a test run never leaves files
// beside the program.
void keepShot(QWidget* widget, const QString& name);

// The largest difference of one channel (colour or alpha) between two pictures of one
// size.
int largestChannelDifference(const QImage& a, const QImage& b);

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
