#include "app/window_mode.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <algorithm>

namespace app {

namespace {

// Where tablets begin: the shorter side of the screen in logical pixels (Android's
// smallest width of 600 dp). A Linux phone is 360 wide at its usual scale of 2.
constexpr int kTabletShortSide = 600;

bool phoneSized(const QScreen* screen) {
    if (screen == nullptr) return false;
    const QSize size = screen->size();
    return std::min(size.width(), size.height()) < kTabletShortSide;
}

}  // namespace

void showWindow(QQuickWindow& window) {
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (wayland && phoneSized(window.screen())) {
        // Qt's client-side title bar (minimise, maximise, close) is a desktop's; a phone's
        // shell closes and switches apps itself.
        window.setFlag(Qt::FramelessWindowHint);
        window.showMaximized();
        return;
    }
    window.show();
}

}  // namespace app
