#include "app/window_mode.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace app {

namespace {

// The largest phone-held screen's diagonal, in millimetres (8 inches); phones are 5 to
// 7 inches, desktop monitors and laptops 11 and up.
constexpr double kPhoneDiagonalMm = 8 * 25.4;
// Where tablets begin: the shorter side of the screen in logical pixels (Android's
// smallest width of 600 dp).
constexpr int kTabletShortSide = 600;

// Qt gives a screen that reports no physical size one of 100 dots per inch.
bool guessedSize(const ScreenSize& screen) {
    const double guessWidth = screen.pixels.width() * 25.4 / 100;
    const double guessHeight = screen.pixels.height() * 25.4 / 100;
    return std::abs(screen.millimetres.width() - guessWidth) < 1.0 &&
           std::abs(screen.millimetres.height() - guessHeight) < 1.0;
}

}  // namespace

bool phoneScreen(const ScreenSize& screen) {
    const bool measured =
        screen.millimetres.width() > 0 && screen.millimetres.height() > 0 && !guessedSize(screen);
    if (measured) {
        return std::hypot(screen.millimetres.width(), screen.millimetres.height()) <
               kPhoneDiagonalMm;
    }
    const QSize logical = screen.logical;
    return logical.height() > logical.width() ||
           std::min(logical.width(), logical.height()) < kTabletShortSide;
}

void showWindow(QQuickWindow& window) {
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    const QScreen* screen = window.screen();
    const bool phone = screen != nullptr &&
                       phoneScreen({screen->physicalSize(),
                                    (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize(),
                                    screen->size()});
    if (wayland && phone) {
        // Qt's client-side title bar (minimise, maximise, close) is a desktop's; a phone's
        // shell closes and switches apps itself.
        window.setFlag(Qt::FramelessWindowHint);
        window.showMaximized();
        return;
    }
    window.show();
}

}  // namespace app
