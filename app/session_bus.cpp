#include "app/session_bus.h"

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <system_error>

namespace app {

void preventSessionBusAutolaunch() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    std::error_code error;
    if (!runtime.isEmpty() &&
        std::filesystem::is_socket(std::filesystem::path(runtime.toStdString()) / "bus", error))
        return;
    // An address of no known kind: libdbus refuses it at once, and starts nothing.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

}  // namespace app
