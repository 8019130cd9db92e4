#pragma once

#include <array>

#include "platform/class_registry.h"
#include "platform/controller.h"
#include "platform/view.h"
#include "shell/route.h"

namespace shell {

// The main menu's language panel and the three language choices.
class lgSetting : public platform::Controller {
  public:
    static constexpr auto kRoutes = std::to_array<Route>({
        {"En", "Main_EN"},
        {"Th", "Main_TH"},
        {"My", "Main_My"},
    });

    platform::ViewObject panel;
    platform::ViewObject btclose;

    void openLanguage() {
        panel.show();
        btclose.hide();
    }
    void loseLanguage() {
        panel.hide();
        btclose.show();
    }

    static void declare(platform::ClassBuilder<lgSetting>& cls);
};

}  // namespace shell
