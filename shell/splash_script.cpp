#include "shell/splash_script.h"

#include <cctype>
#include <utility>

#include "platform/system_languages.h"
#include "shell/catalogue.h"
#include "shell/lg_setting.h"
#include "shell/scene_registry.h"

namespace shell {

void splashScript::start(platform::Step step) {
    // Held in a member, the routine object outlives this call.
    loadingMain_ = loadingMain(step);
}

platform::Routine splashScript::loadingMain(platform::Step step) {
    co_await platform::wait_seconds(kSplashSeconds);
    SceneRegistry::open(step, mainMenuFor(platform::systemLanguages()));
}

std::string_view splashScript::mainMenuFor(const std::vector<std::string>& languages) {
    // A tag's language subtag, before any region or script ("th" of "th-TH"), names a
    // language by its system tag; its main menu is the one its language choice opens.
    const auto menuOf = [](std::string_view choice) {
        for (const Route& route : lgSetting::kRoutes) {
            if (route.operation == choice) return route.scene;
        }
        return lgSetting::kRoutes.front().scene;
    };
    for (const std::string& tag : languages) {
        std::string language = tag.substr(0, tag.find_first_of("-_."));
        for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const LanguageFacts& row : kLanguages) {
            if (language == row.systemTag) return menuOf(row.choice);
        }
    }
    return menuOf(facts(Language::English).choice);
}

void splashScript::declare(platform::ClassBuilder<splashScript>& cls) {
    cls.sceneStart(&splashScript::start);
}

}  // namespace shell
