#pragma once

#include "platform/class_registry.h"

namespace pages {

// Registers the category page controllers.
void registerPageClasses(platform::ClassRegistry& registry);

}  // namespace pages
