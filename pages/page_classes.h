#pragma once

#include <functional>
#include <string_view>

#include "pages/topic_page.h"
#include "platform/class_registry.h"

namespace pages {

// Registers the category page controllers.
void registerPageClasses(platform::ClassRegistry& registry);

// The table of the page class of that name; null for any other name.
const Page* pageOf(std::string_view className);

// The table of the page whose scene that is (its canonical name); null for any other
// scene.
const Page* pageOfScene(std::string_view scene);

// Calls `each` with every page class's name and table, in registration order.
void forEachPageTable(const std::function<void(std::string_view, const Page&)>& each);

}  // namespace pages
