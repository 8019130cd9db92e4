#pragma once

#include <span>
#include <string_view>

#include "shell/catalogue.h"
#include "shell/route.h"

namespace shell {

// The operation among `routes` that opens `scene` (in any of its letter cases); ""
// where none does.
std::string_view operationOpening(std::span<const Route> routes, std::string_view scene);

// The menus' operations, by what they open: the area menus' way to the main menu of
// a language, the main menu's way to an area's menu in a language, and the language
// panel's way to a language's main menu.
std::string_view mainMenuOperation(Language language);
std::string_view areaMenuOperation(Area area, Language language);
std::string_view languageOperation(Language language);

}  // namespace shell
