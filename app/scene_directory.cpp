/*
 * Fills in the directory through which the platform finds, opens and dresses the guide's scenes.
 * Names and the URL prefix are plain values; opening, navigation and the window colour are
 * callbacks that the platform runs later, with the host or engine it has by then.
 */
#include "app/scene_directory.h"

#include <QQmlComponent>
#include <QUrl>
#include <memory>

#include "app/qstring_of.h"
#include "app/topic_navigation.h"
#include "shell/scene_catalogue.h"
#include "shell/scene_registry.h"

platform::qt::SceneDirectory guideScenes() {
    platform::qt::SceneDirectory directory;
    for (std::string_view name : shell::kSceneCatalogue) {
        directory.catalogue << app::qs(name);
    }
    directory.startScene = app::qs(shell::kSplashScene);
    directory.urlPrefix = QStringLiteral("qrc:/qt/qml/Guide/scenes/");
    directory.open = [](platform::Step step, std::string_view name) {
        shell::SceneRegistry::open(step, name);
    };
    directory.linkController = QStringLiteral("SceneRegistry");
    directory.navigation = [](platform::qt::SceneHost& host) {
        return std::make_unique<app::TopicNavigation>(host);
    };
    directory.windowTitle = QStringLiteral("Aiyerweng & Phu Khao Thong");
    // The scenes' own ground, Theme.forest, where a scene does not cover the window.
    directory.windowColor = [](QQmlEngine& engine) {
        // Theme is reachable only from QML, so a one-property object is compiled on the given
        // engine and its colour read back.
        QQmlComponent theme(&engine);
        theme.setData("import QtQuick\nimport Guide\nQtObject { property color c: Theme.forest }",
                      QUrl());
        const std::unique_ptr<QObject> read(theme.create());
        // Null if the snippet fails to compile or create; the caller then gets an invalid QColor.
        return read ? read->property("c").value<QColor>() : QColor();
    };
    directory.composed = composedScene;
    return directory;
}
