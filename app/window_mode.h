#pragma once

class QQuickWindow;

namespace app {

// Shows the guide's window as the screen it is on expects. On a phone's compositor
// (Wayland, a screen whose shorter side is under 600 logical pixels) the guide is an
// app that fills the screen: maximised, without Qt's own title bar. Anywhere else it
// stays a window of its own size; where the compositor draws title bars itself (the
// xdg-decoration protocol) Qt leaves them to it.
void showWindow(QQuickWindow& window);

}  // namespace app
