#pragma once

#include <string_view>

#include "platform/step.h"

namespace shell {

class SceneRegistry {
  public:
    // Asks the platform to discard the running scene and build the named one, once
    // the calling step has returned. A name that matches no scene of the catalogue
    // leaves the running scene as it is and is reported to the log.
    static void open(platform::Step step, std::string_view name);
};

}  // namespace shell
