#include "app/scene_directory.h"

#include <QQmlComponent>
#include <QUrl>
#include <memory>
#include <string>
#include <string_view>

#include "pages/page_classes.h"
#include "shell/scene_catalogue.h"
#include "shell/scene_registry.h"

namespace {

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

platform::qt::SceneDirectory guideScenes() {
    platform::qt::SceneDirectory directory;
    for (std::string_view name : shell::kSceneCatalogue) {
        directory.catalogue << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }
    directory.startScene = QString::fromUtf8(shell::kSplashScene.data(),
                                             static_cast<qsizetype>(shell::kSplashScene.size()));
    directory.urlPrefix = QStringLiteral("qrc:/qt/qml/Guide/scenes/");
    // A category page and a main menu have no scene file: a page's scene is a TopicPage
    // of its class, a main menu's a MainMenu in its language.
    directory.composed = [](const QString& name) -> std::optional<platform::qt::SceneSource> {
        const std::string scene = name.toStdString();
        if (const pages::Page* page = pages::pageOfScene(scene)) {
            return platform::qt::SceneSource{
                QUrl(QStringLiteral("qrc:/qt/qml/Guide/components/TopicPage.qml")),
                {{QStringLiteral("className"), qs(page->className)}}};
        }
        for (const shell::LanguageFacts& language : shell::kLanguages) {
            if (language.mainMenu == scene) {
                return platform::qt::SceneSource{
                    QUrl(QStringLiteral("qrc:/qt/qml/Guide/components/MainMenu.qml")),
                    {{QStringLiteral("language"), qs(language.code)}}};
            }
        }
        return std::nullopt;
    };
    directory.open = [](platform::Step step, std::string_view name) {
        shell::SceneRegistry::open(step, name);
    };
    directory.linkController = QStringLiteral("SceneRegistry");
    directory.windowTitle = QStringLiteral("Aiyerweng & Phu Khao Thong");
    // The scenes' own ground, Theme.forest, where a scene does not cover the window.
    directory.windowColor = [](QQmlEngine& engine) {
        QQmlComponent theme(&engine);
        theme.setData("import QtQuick\nimport Guide\nQtObject { property color c: Theme.forest }",
                      QUrl());
        const std::unique_ptr<QObject> read(theme.create());
        return read ? read->property("c").value<QColor>() : QColor();
    };
    return directory;
}
