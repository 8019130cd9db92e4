#pragma once

namespace app {

// Qt's accessibility bridge asks for the D-Bus session bus as the window shows. Where the
// desktop has none, libdbus would then start one through dbus-launch (X11 autolaunch):
// a daemon that outlives the guide and writes under ~/.dbus. This points the session
// bus at an address that cannot be used when none is set and the login has no user bus
// ($XDG_RUNTIME_DIR/bus), so nothing is started; a screen reader's bus is found as
// before (the session's address, the user bus, or AT_SPI_BUS_ADDRESS, which Qt reads
// first). Call before the QGuiApplication is made.
void preventSessionBusAutolaunch();

}  // namespace app
