#include "shell/shell_classes.h"

#include "shell/area_menus.h"
#include "shell/button_control.h"
#include "shell/lg_setting.h"
#include "shell/splash_script.h"

namespace shell {

namespace {

template <class C>
void addRouteClass(platform::ClassRegistry& registry, const char* name) {
    auto cls = registry.add<C>(name);
    addRoutes(cls, C::kRoutes);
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
    addRouteClass<ScenceLodingPhuMainEN>(registry, "ScenceLodingPhuMainEN");
    addRouteClass<ScenceLodingPhuMainMy>(registry, "ScenceLodingPhuMainMy");
    addRouteClass<ScenceLodingPhuMainTh>(registry, "ScenceLodingPhuMainTh");
    addRouteClass<ScenceLodingAiMain3l>(registry, "ScenceLodingAiMain3l");
    addRouteClass<ScenceLodingPhuMain3l>(registry, "ScenceLodingPhuMain3l");
    addRouteClass<ScenceLodingPhuMain>(registry, "ScenceLodingPhuMain");
}

}  // namespace shell
