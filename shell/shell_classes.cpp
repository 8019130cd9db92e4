/*
 * Enters the shell's controller classes in a registry, each under a string equal to its C++ name.
 * The first three describe themselves: their own describe function fills in the builder that add
 * returns. The area menus share one template, which fills the builder from the class's category
 * table and, for some, the common main-menu routes.
 */
#include "shell/shell_classes.h"

#include "shell/area_menus.h"
#include "shell/button_control.h"
#include "shell/lg_setting.h"
#include "shell/splash_script.h"

namespace shell {

namespace {

template <class C>
void addAreaMenu(platform::ClassRegistry& registry, const char* name, bool mainMenus) {
    auto cls = registry.add<C>(name);
    addCategoryRoutes(cls, C::kCategories);
    // The EN, My and Th menus pass true; the other three get their category routes alone.
    if (mainMenus) addRoutes(cls, kMainMenuRoutes);
}

}  // namespace

void registerShellClasses(platform::ClassRegistry& registry) {
    {
        auto cls = registry.add<splashScript>("splashScript");
        splashScript::describe(cls);
    }
    {
        auto cls = registry.add<ButtonControl>("ButtonControl");
        ButtonControl::describe(cls);
    }
    {
        auto cls = registry.add<lgSetting>("lgSetting");
        lgSetting::describe(cls);
    }
    addAreaMenu<ScenceLodingPhuMainEN>(registry, "ScenceLodingPhuMainEN", true);
    addAreaMenu<ScenceLodingPhuMainMy>(registry, "ScenceLodingPhuMainMy", true);
    addAreaMenu<ScenceLodingPhuMainTh>(registry, "ScenceLodingPhuMainTh", true);
    addAreaMenu<ScenceLodingAiMain3l>(registry, "ScenceLodingAiMain3l", false);
    addAreaMenu<ScenceLodingPhuMain3l>(registry, "ScenceLodingPhuMain3l", false);
    addAreaMenu<ScenceLodingPhuMain>(registry, "ScenceLodingPhuMain", false);
}

}  // namespace shell
