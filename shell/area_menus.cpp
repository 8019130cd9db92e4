/*
 * Registers a controller class for each entry of kAreaMenuClasses and looks entries up by name.
 * Registration and categoryOperation both take names from CategoryRoute::operation(), so a name
 * found here is one that was registered.
 */
#include "shell/area_menus.h"

namespace shell {

namespace {

class AreaMenuController : public platform::Controller {};

}  // namespace

const AreaMenuClass* areaMenuClass(std::string_view name) {
    for (const AreaMenuClass& menu : kAreaMenuClasses) {
        // Points into the constant table, so it stays valid for the whole program.
        if (menu.name == name) return &menu;
    }
    return nullptr;
}

std::string categoryOperation(std::string_view menuClass, std::string_view area,
                              std::string_view language, int category) {
    const AreaMenuClass* menu = areaMenuClass(menuClass);
    if (menu == nullptr) return {};
    // In a one-language class, Ai category 2 has number 6 + 2 and gives "goto8".
    for (const CategoryRoute& route : menu->categories) {
        if (route.category == category && facts(route.area).code == area &&
            facts(route.language).code == language)
            return route.operation();
    }
    return {};
}

void registerAreaMenus(platform::ClassRegistry& registry) {
    for (const AreaMenuClass& menu : kAreaMenuClasses) {
        auto cls = registry.add<AreaMenuController>(std::string(menu.name));
        for (const CategoryRoute& route : menu.categories) {
            cls.operation(route.operation(),
                          std::function<void(AreaMenuController&, platform::Step)>(
                              [scene = route.scene()](AreaMenuController&, platform::Step step) {
                                  SceneRegistry::open(step, scene);
                              }));
        }
        if (menu.mainMenus) addRoutes(cls, kMainMenuRoutes);
    }
}

}  // namespace shell
