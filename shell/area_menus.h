#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/class_registry.h"
#include "platform/controller.h"
#include "shell/route.h"
#include "shell/scene_catalogue.h"

namespace shell {

// An area menu's operation goto<number>: it opens one category page.
struct CategoryRoute {
    int number;
    Area area;
    Language language;
    int category;

    std::string operation() const { return "goto" + std::to_string(number); }
    std::string_view scene() const {
        return kCategoryPages[static_cast<int>(area)][static_cast<int>(language)][category - 1];
    }
};

// One-language menus: goto<c> opens category c of Phu, goto<6 + c> category c of Ai,
// in the menu's language.
constexpr std::array<CategoryRoute, 12> oneLanguageRoutes(Language language) {
    std::array<CategoryRoute, 12> routes{};
    for (int c = 1; c <= 6; ++c) {
        routes[c - 1] = {c, Area::Phu, language, c};
        routes[c + 5] = {6 + c, Area::Ai, language, c};
    }
    return routes;
}

// Three-language menus: goto<6j + c> opens category c of the area in language j
// (0 English, 1 Malay, 2 Thai).
constexpr std::array<CategoryRoute, 18> threeLanguageRoutes(Area area) {
    std::array<CategoryRoute, 18> routes{};
    for (int j = 0; j < 3; ++j) {
        for (int c = 1; c <= 6; ++c)
            routes[6 * j + c - 1] = {6 * j + c, area, static_cast<Language>(j), c};
    }
    return routes;
}

// A menu of one area in one language: goto<c> opens category c.
constexpr std::array<CategoryRoute, 6> oneAreaRoutes(Area area, Language language) {
    std::array<CategoryRoute, 6> routes{};
    for (int c = 1; c <= 6; ++c) routes[c - 1] = {c, area, language, c};
    return routes;
}

// The one-language menus' ways to the three main menus.
inline constexpr std::array<Route, 3> kMainMenuRoutes{{
    {"gotoMainTH", "Main_TH"},
    {"gotoMainMY", "Main_MY"},
    {"gotoMainEN", "Main_EN"},
}};

// One-language area-menu controllers: the twelve categories of both areas in one
// language, then the three main menus.
class ScenceLodingPhuMainEN : public platform::Controller {
  public:
    static constexpr auto kCategories = oneLanguageRoutes(Language::English);
};

class ScenceLodingPhuMainMy : public platform::Controller {
  public:
    static constexpr auto kCategories = oneLanguageRoutes(Language::Malay);
};

class ScenceLodingPhuMainTh : public platform::Controller {
  public:
    static constexpr auto kCategories = oneLanguageRoutes(Language::Thai);
};

// Three-language area-menu controllers: one area's six categories in each language.
class ScenceLodingAiMain3l : public platform::Controller {
  public:
    static constexpr auto kCategories = threeLanguageRoutes(Area::Ai);
};

class ScenceLodingPhuMain3l : public platform::Controller {
  public:
    static constexpr auto kCategories = threeLanguageRoutes(Area::Phu);
};

// The six Phu categories in Thai.
class ScenceLodingPhuMain : public platform::Controller {
  public:
    static constexpr auto kCategories = oneAreaRoutes(Area::Phu, Language::Thai);
};

// Registers each of the routes as an operation that opens its page, tagged with the
// page's area, language and category for the menu's scene to find it by.
template <class C, std::size_t N>
void addCategoryRoutes(platform::ClassBuilder<C>& cls, const std::array<CategoryRoute, N>& routes) {
    static constexpr const char* kAreas[] = {"phu", "ai"};
    static constexpr const char* kLanguages[] = {"EN", "My", "Th"};
    for (const CategoryRoute& route : routes) {
        cls.link(
            route.operation(),
            [scene = route.scene()](C&, platform::Step step) { SceneRegistry::open(step, scene); },
            {kAreas[static_cast<int>(route.area)], kLanguages[static_cast<int>(route.language)],
             route.category});
    }
}

}  // namespace shell
