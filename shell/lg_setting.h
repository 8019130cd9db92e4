/*
 * Keeps two view objects in opposite states, one shown while the other is hidden, and offers its
 * route table to the code that declares operations or looks them up.
 */
#pragma once

#include <array>

#include "platform/class_registry.h"
#include "platform/controller.h"
#include "platform/view.h"
#include "shell/menu_routes.h"

namespace shell {

// The main menu's language panel and its language choices.
class lgSetting : public platform::Controller {
  public:
    static constexpr const auto& kRoutes = kLanguageChoiceRoutes;

    platform::ViewObject panel;
    platform::ViewObject btclose;

    // Panel and btclose swap together; loseLanguage must undo both calls.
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
