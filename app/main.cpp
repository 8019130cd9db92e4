// The guide: a window on the splash scene. A desktop build also runs the tools on
// the same scenes (see tools_main.cpp).
#include <QGuiApplication>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include "app/fonts.h"
#include "app/guide_classes.h"
#include "app/scene_directory.h"
#include "app/search_qml.h"
#include "app/session_bus.h"
#include "app/window_mode.h"
#include "platform/qt/session.h"
#ifdef GUIDE_TOOLS
#include "app/tools_main.h"
#include "devtools/rendering.h"
#endif

Q_IMPORT_QML_PLUGIN(GuidePlugin)
Q_IMPORT_QML_PLUGIN(Guide_PlatformPlugin)

int main(int argc, char** argv) {
#ifdef GUIDE_TOOLS
    const bool tool = wantsTool(argc, argv);
    if (tool) devtools::useToolRendering();
#endif
    // The guide stores nothing: Qt's own cache of compiled shaders stays off (the
    // shaders are built into Qt Quick and compile in a few milliseconds).
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    app::preventSessionBusAutolaunch();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("guide"));
#ifdef GUIDE_TOOLS
    if (tool) return runTool(QGuiApplication::arguments());
#endif

    app::useBundledFonts(app::systemTextScale());
    platform::qt::Session session(guideClasses(), guideScenes(), platform::qt::platformDevices());
    // The phone's back key leaves the app from the main menu, as phones do.
    QObject::connect(&session.backKeys(), &platform::qt::BackKeys::leaveRequested, &app,
                     &QCoreApplication::quit);
    app::showWindow(session.window());
    session.start();
    // The search's index is built while the splash shows, not in a menu's switch.
    QTimer::singleShot(0, &app, &app::prepareSearch);
    return QGuiApplication::exec();
}
