#pragma once

#include <string_view>

#include "pages/topic_page.h"
#include "platform/class_registry.h"

namespace pages {

// Registers the category page controllers.
void registerPageClasses(platform::ClassRegistry& registry);

// The table of the page class of that name; null for any other name.
const Page* pageOf(std::string_view className);

}  // namespace pages
