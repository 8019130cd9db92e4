#include <QUrl>
#include <string>
#include <string_view>

#include "app/scene_directory.h"
#include "pages/page_classes.h"
#include "shell/catalogue.h"

namespace {

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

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
    return std::nullopt;
}
