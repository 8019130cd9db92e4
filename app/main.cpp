// The guide: a window on the splash scene. A desktop build also runs the tools on
// the same scenes (see tools_main.cpp).
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QtQml/QQmlExtensionPlugin>
#include <cstdio>

#include "app/command_line.h"
#include "app/fonts.h"
#include "app/scene_directory.h"
#include "app/search_qml.h"
#include "app/session_bus.h"
#include "app/thumbnail_keep.h"
#include "app/window_mode.h"
#include "classes/guide_classes.h"
#include "platform/qt/appearance.h"
#include "platform/qt/session.h"
#ifdef GUIDE_PORTAL_SETTINGS
#include "platform/qt/portal_settings.h"
#endif
#ifdef GUIDE_TEXT_INPUT_V3
#include "platform/qt/text_input_v3.h"
#endif
#include "platform/system_languages.h"
#ifdef GUIDE_TOOLS
#include "app/tools_main.h"
#include "devtools/rendering.h"
#endif

Q_IMPORT_QML_PLUGIN(GuidePlugin)
Q_IMPORT_QML_PLUGIN(Guide_PlatformPlugin)

int main(int argc, char** argv) {
#ifdef GUIDE_TOOLS
    constexpr app::Build build = app::Build::WithTools;
#else
    constexpr app::Build build = app::Build::Window;
#endif
    // Read before the application object, so that --help and a mistyped option need no
    // display.
    const QStringList arguments = app::argumentsOf(argc, argv);
    const QString program =
        arguments.isEmpty() ? QStringLiteral("guide") : QFileInfo(arguments[0]).fileName();
    const app::CommandLine line = app::parseCommandLine(arguments, build);
    if (line.outcome == app::CommandLine::Outcome::Help) {
        std::fputs(qPrintable(app::usage(program, build)), stdout);
        return 0;
    }
    if (line.outcome == app::CommandLine::Outcome::Error) {
        std::fprintf(stderr, "%s\n", qPrintable(app::usageError(program, line.error)));
        return app::kUsageError;
    }
#ifdef GUIDE_TOOLS
    const bool tool = line.tool.tool != app::ToolOptions::Tool::None;
    if (tool) devtools::useToolRendering();
#endif
    // The guide stores nothing: Qt's own cache of compiled shaders stays off (the
    // shaders are built into Qt Quick and compile in a few milliseconds).
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    app::preventSessionBusAutolaunch();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("guide"));
#ifdef GUIDE_TOOLS
    if (tool) return runTool(line);
#endif

    const app::WindowOptions& options = line.options;
    // The splash leads to the main menu in the device's language.
    std::vector<std::string> languages;
    for (const QString& tag : QLocale::system().uiLanguages())
        languages.push_back(tag.toStdString());
    platform::setSystemLanguages(std::move(languages));
#ifdef GUIDE_TEXT_INPUT_V3
    // A Linux phone's on-screen keyboard, for the search field.
    platform::qt::TextInputV3 onScreenKeyboard;
#endif
    app::useBundledFonts(options.textScale.value_or(app::systemTextScale()));
#ifdef GUIDE_PORTAL_SETTINGS
    // The device's text size (where none was asked for) and colour scheme, followed live.
    platform::qt::PortalSettings portal(
        [&options](double scale) {
            if (!options.textScale) app::setTextScale(scale);
        },
        [](bool dark) { platform::qt::Appearance::instance().setDark(dark); });
#endif
    platform::qt::Session session(guideClasses(), guideScenes(), platform::qt::platformDevices(),
                                  options.size.value_or(QSize(360, 640)));
    // The phone's back key leaves the app from the main menu, as phones do.
    QObject::connect(&session.backKeys(), &platform::qt::BackKeys::leaveRequested, &app,
                     &QCoreApplication::quit);
    // A size asked for is a window of that size, on a phone's screen too.
    if (options.size) {
        session.window().show();
    } else {
        app::showWindow(session.window());
    }
    session.start();
    // The search's index is built while the splash shows, not in a menu's switch; the
    // galleries' thumbnails are decoded then too, not in a page's.
    app::prepareSearchSoon(session.window());
    app::keepThumbnailsSoon(session.window(), session.engine());
    return QGuiApplication::exec();
}
