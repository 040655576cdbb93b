#include "net/jsoundsystem/utils/Mixer.h"
#include "util/files/SessionBus.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

// Programs that test widgets get the widgets' application; the services' need pictures
// and fonts only.
#ifdef CM_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

// Every test program runs on Qt's offscreen platform with a throw-away data home,
// so no test needs a display or touches the real user's files.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    // Machines without a desktop session have no runtime folder; Qt wants one.
    QTemporaryDir runtime;
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    }
    files::leaveSessionBusAlone();
    // Sound plays, unheard, as on a machine with a sound card: the screens' music
    // and effects are part of what the tests check.
    jsoundsystem::utils::Mixer::useSilentSink();
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
