/*
 * Finds the shared component and the starting properties that make up a scene, from the scene's
 * name alone. The name is tried as a topic page, then as a language's main menu, then as an area
 * menu, and the first match wins; nullopt means that no scene is composed for it.
 */
#include <QFile>
#include <QUrl>
#include <string>
#include <string_view>

#include "app/qstring_of.h"
#include "app/scene_directory.h"
#include "pages/page_classes.h"
#include "shell/area_menus.h"
#include "shell/catalogue.h"

using app::qs;

std::optional<platform::qt::SceneSource> composedScene(const QString& name) {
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
    // An area menu without a scene file of its own hosts the rule's two controllers.
    if (QFile::exists(QStringLiteral(":/qt/qml/Guide/scenes/%1.qml").arg(name)))
        return std::nullopt;
    // Builds the scene name of one area and language pair after another until one equals the name
    // asked for. The counters serve both as enum values and as indexes, so kAreas and kLanguages
    // must keep the order of Area and Language.
    for (std::size_t a = 0; a < shell::kAreaCount; ++a) {
        const auto area = static_cast<shell::Area>(a);
        for (std::size_t l = 0; l < shell::kLanguageCount; ++l) {
            const auto language = static_cast<shell::Language>(l);
            if (shell::areaMenuScene(area, language) != scene) continue;
            return platform::qt::SceneSource{
                QUrl(QStringLiteral("qrc:/qt/qml/Guide/components/AreaMenuScene.qml")),
                {{QStringLiteral("area"), qs(shell::kAreas[a].code)},
                 {QStringLiteral("language"), qs(shell::kLanguages[l].code)},
                 {QStringLiteral("oneLanguageClass"), qs(shell::oneLanguageClass(language))},
                 {QStringLiteral("everyLanguageClass"), qs(shell::everyLanguageClass(area))}}};
        }
    }
    return std::nullopt;
}
