/*
 * Holds the one appearance object that QML and C++ share, and passes on the application's font
 * changes. The application object must exist before instance() is first called, as the constructor
 * connects to it.
 */
#include "platform/qt/appearance.h"

#include <QFont>
#include <QGuiApplication>

namespace platform::qt {

Appearance::Appearance() {
    connect(qGuiApp, &QGuiApplication::fontChanged, this, &Appearance::fontPixelSizeChanged);
}

int Appearance::fontPixelSize() const {
    // Qt gives -1 here for a font whose size was set in points.
    return QGuiApplication::font().pixelSize();
}

Appearance& Appearance::instance() {
    static Appearance* appearance = new Appearance;  // lives as long as the process
    return *appearance;
}

Appearance* Appearance::create(QQmlEngine*, QJSEngine*) {
    Appearance* appearance = &instance();
    // Keeps the QML engine from deleting an object that instance() goes on handing out.
    QJSEngine::setObjectOwnership(appearance, QJSEngine::CppOwnership);
    return appearance;
}

void Appearance::setDark(bool dark) {
    if (dark == dark_) return;
    dark_ = dark;
    emit darkChanged();
}

}  // namespace platform::qt
