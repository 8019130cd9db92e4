/*
 * Resolves a name to its canonical spelling before requesting the scene; an unknown name only
 * produces a diagnostic.
 */
#include "shell/scene_registry.h"

#include <string>

#include "shell/scene_catalogue.h"

namespace shell {

void SceneRegistry::open(platform::Step step, std::string_view name) {
    if (auto scene = resolveSceneName(name)) {
        step.requestScene(std::string(*scene));
    } else {
        step.diagnostic("SceneRegistry: no scene named \"" + std::string(name) + "\"");
    }
}

}  // namespace shell
