#include "shell/scene_registry.h"

#include <string>

#include "platform/dispatcher.h"
#include "shell/scene_catalogue.h"

namespace shell {

void SceneRegistry::open(std::string_view name) {
    auto& dispatcher = platform::Dispatcher::current();
    if (auto scene = resolveSceneName(name)) {
        dispatcher.requestScene(std::string(*scene));
    } else {
        dispatcher.diagnostic("SceneRegistry: no scene named \"" + std::string(name) + "\"");
    }
}

}  // namespace shell
