#pragma once

#include <array>

#include "platform/class_registry.h"
#include "platform/controller.h"
#include "platform/view.h"
#include "shell/menu_routes.h"

namespace shell {

// The main menu's area buttons and its video panel.
class ButtonControl : public platform::Controller {
  public:
    static constexpr const auto& kRoutes = kAreaButtonRoutes;

    platform::ViewObject video;

    void closeVDO() { video.hide(); }
    void OpenVDO() { video.show(); }

    static void declare(platform::ClassBuilder<ButtonControl>& cls);
};

}  // namespace shell
