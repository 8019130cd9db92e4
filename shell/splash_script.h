#pragma once

#include "platform/class_registry.h"
#include "platform/controller.h"
#include "platform/routine.h"

namespace shell {

// Holds the splash screen for seven seconds, then opens the English main menu.
class splashScript : public platform::Controller {
  public:
    static constexpr double kSplashSeconds = 7.0;

    void start(platform::Step step);
    static void declare(platform::ClassBuilder<splashScript>& cls);

  private:
    platform::Routine loadingMain(platform::Step step);
    platform::Routine loadingMain_;
};

}  // namespace shell
