/*
 * Searches route tables in reverse, from a scene to the operation that opens it, so that callers
 * need not spell operation names themselves.
 */
#include "shell/menu_operations.h"

#include "shell/area_menus.h"
#include "shell/button_control.h"
#include "shell/lg_setting.h"
#include "shell/scene_catalogue.h"

namespace shell {

std::string_view operationOpening(std::span<const Route> routes, std::string_view scene) {
    const auto wanted = resolveSceneName(scene);
    for (const Route& route : routes) {
        // Both sides are resolved first, so the route scene "Main_MY" matches "Main_My". Without
        // the test of wanted, two unknown names would compare equal.
        if (wanted && resolveSceneName(route.scene) == wanted) return route.operation;
    }
    return {};
}

std::string_view mainMenuOperation(Language language) {
    return operationOpening(kMainMenuRoutes, facts(language).mainMenu);
}

std::string_view areaMenuOperation(Area area, Language language) {
    return operationOpening(ButtonControl::kRoutes, areaMenuScene(area, language));
}

std::string_view languageOperation(Language language) {
    return operationOpening(lgSetting::kRoutes, facts(language).mainMenu);
}

}  // namespace shell
