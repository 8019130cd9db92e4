#pragma once

#include "platform/class_registry.h"
#include "platform/controller.h"
#include "platform/routine.h"

#include <string>
#include <string_view>
#include <vector>

namespace shell {

// Holds the splash screen for seven seconds, then opens the main menu in the device's
// language where the guide has it (the first of its languages that is English, Malay or
// Thai), in English otherwise.
class splashScript : public platform::Controller {
  public:
    static constexpr double kSplashSeconds = 7.0;

    void start(platform::Step step);
    // The main menu for languages given most preferred first, as BCP 47 tags.
    static std::string_view mainMenuFor(const std::vector<std::string>& languages);
    static void declare(platform::ClassBuilder<splashScript>& cls);

  private:
    platform::Routine loadingMain(platform::Step step);
    platform::Routine loadingMain_;
};

}  // namespace shell
