#pragma once

#include "platform/class_registry.h"

namespace shell {

// Registers the splash, main-menu and area-menu controllers.
void registerShellClasses(platform::ClassRegistry& registry);

}  // namespace shell
