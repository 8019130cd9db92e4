#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/class_registry.h"
#include "platform/controller.h"
#include "shell/catalogue.h"
#include "shell/menu_routes.h"
#include "shell/route.h"
#include "shell/scene_registry.h"

namespace shell {

// The categories that the menus' numbered operations goto<n> open: the first six. A
// category after them opens by an operation named after its page's place instead
// (goto<area><category><language>, gotoAi7EN), so that adding one renumbers nothing.
inline constexpr int kNumberedCategories = 6;

// An area menu's operation: it opens one category page.
struct CategoryRoute {
    int number;  // of goto<number>; 0 for a category past the numbered ones
    Area area;
    Language language;
    int category;

    std::string operation() const {
        if (number > 0) return "goto" + std::to_string(number);
        return "goto" + std::string(facts(area).scenePrefix) + std::to_string(category) +
               std::string(facts(language).sceneSuffix);
    }
    std::string_view scene() const { return categoryPageScene(area, language, category); }
};

inline constexpr int kCategories = static_cast<int>(kCategoryCount);

// goto<offset + c> for a numbered category c, else named by its place.
constexpr int routeNumber(int offset, int category) {
    return category <= kNumberedCategories ? offset + category : 0;
}

// One-language menus: goto<c> opens category c of Phu, goto<6 + c> category c of Ai,
// in the menu's language.
constexpr std::array<CategoryRoute, 2 * kCategoryCount> oneLanguageRoutes(Language language) {
    std::array<CategoryRoute, 2 * kCategoryCount> routes{};
    for (int c = 1; c <= kCategories; ++c) {
        routes[c - 1] = {routeNumber(0, c), Area::Phu, language, c};
        routes[kCategories + c - 1] = {routeNumber(kNumberedCategories, c), Area::Ai, language, c};
    }
    return routes;
}

// Every-language menus: goto<6j + c> opens category c of the area in language j
// (0 English, 1 Malay, 2 Thai: the catalogue's order).
constexpr std::array<CategoryRoute, kLanguageCount * kCategoryCount> everyLanguageRoutes(
    Area area) {
    std::array<CategoryRoute, kLanguageCount * kCategoryCount> routes{};
    for (int j = 0; j < static_cast<int>(kLanguageCount); ++j) {
        for (int c = 1; c <= kCategories; ++c)
            routes[kCategories * j + c - 1] = {routeNumber(kNumberedCategories * j, c), area,
                                               static_cast<Language>(j), c};
    }
    return routes;
}

// A menu of one area in one language: goto<c> opens category c.
constexpr std::array<CategoryRoute, kCategoryCount> oneAreaRoutes(Area area, Language language) {
    std::array<CategoryRoute, kCategoryCount> routes{};
    for (int c = 1; c <= kCategories; ++c) routes[c - 1] = {routeNumber(0, c), area, language, c};
    return routes;
}

inline constexpr auto kAiEveryLanguageRoutes = everyLanguageRoutes(Area::Ai);
inline constexpr auto kPhuEveryLanguageRoutes = everyLanguageRoutes(Area::Phu);
inline constexpr auto kPhuThaiRoutes = oneAreaRoutes(Area::Phu, Language::Thai);

// An area-menu controller class: its name, the category pages it opens and whether it
// also opens the main menus. The classes keep no state; each operation opens a page.
struct AreaMenuClass {
    std::string_view name;
    std::span<const CategoryRoute> categories;
    bool mainMenus;
};

// A language's one-language class: ScenceLodingPhuMain<suffix> (ScenceLodingPhuMainEN)
// opens both areas' categories in it, and the main menus.
inline constexpr auto kOneLanguageClassNames = [] {
    std::array<BuiltName, kLanguageCount> names{};
    for (std::size_t l = 0; l < kLanguageCount; ++l) {
        names[l] += "ScenceLodingPhuMain";
        names[l] += kLanguages[l].sceneSuffix;
    }
    return names;
}();
constexpr std::string_view oneLanguageClass(Language language) {
    return kOneLanguageClassNames[static_cast<std::size_t>(language)].view();
}
// An area's every-language class, which its menus in every language host.
constexpr std::string_view everyLanguageClass(Area area) {
    return area == Area::Ai ? "ScenceLodingAiMain3l" : "ScenceLodingPhuMain3l";
}
inline constexpr auto kOneLanguageRoutes = [] {
    std::array<std::array<CategoryRoute, 2 * kCategoryCount>, kLanguageCount> routes{};
    for (std::size_t l = 0; l < kLanguageCount; ++l)
        routes[l] = oneLanguageRoutes(static_cast<Language>(l));
    return routes;
}();

inline constexpr auto kAreaMenuClasses = [] {
    std::array<AreaMenuClass, kLanguageCount + 3> classes{};
    for (std::size_t l = 0; l < kLanguageCount; ++l)
        classes[l] = {kOneLanguageClassNames[l].view(), kOneLanguageRoutes[l], true};
    // One area's categories in every language.
    classes[kLanguageCount] = {everyLanguageClass(Area::Ai), kAiEveryLanguageRoutes, false};
    classes[kLanguageCount + 1] = {everyLanguageClass(Area::Phu), kPhuEveryLanguageRoutes, false};
    // The Phu categories in Thai.
    classes[kLanguageCount + 2] = {"ScenceLodingPhuMain", kPhuThaiRoutes, false};
    return classes;
}();

// The area-menu class of that name; null for any other name.
const AreaMenuClass* areaMenuClass(std::string_view name);

// The operation of area-menu class `menuClass` that opens category `category` of the
// area coded `area` in the language coded `language`; "" where it has none.
std::string categoryOperation(std::string_view menuClass, std::string_view area,
                              std::string_view language, int category);

// Registers every area-menu class.
void registerAreaMenus(platform::ClassRegistry& registry);

}  // namespace shell
