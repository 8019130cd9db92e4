/*
 * Adds each controller class to the registry under its string name, then lets the class declare
 * its own members on the builder it gets back.
 */
#include "shell/shell_classes.h"

#include "shell/area_menus.h"
#include "shell/button_control.h"
#include "shell/lg_setting.h"
#include "shell/splash_script.h"

namespace shell {

void registerShellClasses(platform::ClassRegistry& registry) {
    {
        // The block ends this builder's life before the next class is added.
        auto cls = registry.add<splashScript>("splashScript");
        splashScript::declare(cls);
    }
    {
        auto cls = registry.add<ButtonControl>("ButtonControl");
        ButtonControl::declare(cls);
    }
    {
        auto cls = registry.add<lgSetting>("lgSetting");
        lgSetting::declare(cls);
    }
    registerAreaMenus(registry);
}

}  // namespace shell
