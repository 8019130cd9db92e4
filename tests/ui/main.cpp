/*
 * Runs the UI tests on one shared Qt application, choosing the offscreen platform and software
 * rendering before the application or any window exists.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

#include "app/fonts.h"

Q_IMPORT_QML_PLUGIN(GuidePlugin)
Q_IMPORT_QML_PLUGIN(Guide_PlatformPlugin)

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    app::useBundledFonts();
    return RUN_ALL_TESTS();
}
