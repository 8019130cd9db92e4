#pragma once

#include <QSize>
#include <QSizeF>

class QQuickWindow;

namespace app {

// What a screen says of its size: its physical size in millimetres (as the display
// reports it), and its size in device and in logical pixels.
struct ScreenSize {
    QSizeF millimetres;
    QSize pixels;
    QSize logical;
};

// Whether a screen of that size is a phone's (or a small tablet's, held the same way):
// a diagonal under 8 inches. Where the display reports no physical size (a headless
// or virtual output, which Qt takes for 100 dots per inch), a portrait screen or one
// whose shorter side is under 600 logical pixels.
bool phoneScreen(const ScreenSize& screen);

// Shows the guide's window as the screen it is on expects. On a phone's compositor
// (Wayland, a phone's screen) the guide is an app that fills the screen: maximised,
// without Qt's own title bar, at any scale. Anywhere else it stays a window of its own
// size; where the compositor draws title bars itself (the xdg-decoration protocol) Qt
// leaves them to it.
void showWindow(QQuickWindow& window);

}  // namespace app
