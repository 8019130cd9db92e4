#pragma once

#include <string_view>

#include "shell/catalogue.h"

namespace pages {

// A category page of the catalogue: its class, by the name scene data gives it, where
// it stands (area, language, category) and the names of its two returns (the main
// menu's, then the area menu's), as the class spells them.
struct PageRow {
    std::string_view className;
    shell::PagePlace place;
    std::string_view mainMenuReturn;
    std::string_view areaMenuReturn;
};

}  // namespace pages
