#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The game, started on a virtual X screen where no message bus is announced and a
// program named like the bus's helper lies first on the path, starts nothing: the
// helper leaves no mark. Sound is on (a driver is named): the sound library looks for
// the bus too, as does the window system's side of Qt.
TEST(HelperProcessTest, TheGameStartsNoProgramWhenThereIsNoMessageBus) {
    QProcess screen;
    screen.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp")});
    ASSERT_TRUE(screen.waitForStarted()) << "Xvfb (package xvfb) is needed";
    ASSERT_TRUE(screen.waitForReadyRead(10000));
    const QString display = QStringLiteral(":") + QString::fromLatin1(screen.readLine().trimmed());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString mark = dir.filePath(QStringLiteral("started"));
    const QString helper = dir.filePath(QStringLiteral("dbus-launch"));
    {
        QFile script(helper);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"$@\" >> \"" + mark.toLocal8Bit() + "\"\nexit 1\n");
    }
    ASSERT_TRUE(QFile::setPermissions(helper, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("run")));
    QFile::setPermissions(dir.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.insert(QStringLiteral("PATH"), dir.path() + QLatin1Char(':') + env.value("PATH"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("run")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess game;
    game.setProcessEnvironment(env);
    game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game.start(QCoreApplication::applicationDirPath() + QStringLiteral("/cindermoor"), {});
    ASSERT_TRUE(game.waitForStarted());
    // Past the splash and into the title with its music.
    EXPECT_FALSE(game.waitForFinished(3500)) << "the game ended early";
    game.terminate();
    game.waitForFinished(5000);
    screen.terminate();
    screen.waitForFinished(5000);
    EXPECT_FALSE(QFile::exists(mark)) << "started: dbus-launch " << [&] {
        QFile f(mark);
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }();
}

} // namespace
