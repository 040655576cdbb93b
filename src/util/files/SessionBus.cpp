#include "util/files/SessionBus.h"

#include <QByteArray>
#include <QFileInfo>
#include <QtGlobal>

namespace files {

void leaveSessionBusAlone() {
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // Where a session's bus listens when nobody announced it; found there, it is used.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(QString::fromLocal8Bit(runtime + "/bus")))
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace files
