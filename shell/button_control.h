#pragma once

#include <array>

#include "platform/class_registry.h"
#include "platform/controller.h"
#include "platform/view.h"
#include "shell/route.h"

namespace shell {

// The main menu's area buttons and its video panel.
class ButtonControl : public platform::Controller {
  public:
    static constexpr auto kRoutes = std::to_array<Route>({
        {"goToAiMainTh", "AiMainTh"},
        {"goToPhuMainTh", "PhuMainTh"},
        {"goToAiMainEn", "AiMainEn"},
        {"goToPhuMainEn", "PhuMainEn"},
        {"goToAiMainMy", "AiMainMy"},
        {"goToPhuMainMy", "PhuMainMy"},
    });

    platform::ViewObject video;

    void closeVDO() { video.hide(); }
    void OpenVDO() { video.show(); }

    static void declare(platform::ClassBuilder<ButtonControl>& cls);
};

}  // namespace shell
