#pragma once

#include <array>
#include <cstddef>

#include "shell/catalogue.h"
#include "shell/route.h"

namespace shell {

// The menus' ways between the main menus and the area menus, one a language, made
// from the catalogue's tables. Each menu declares them in an order of its own: the
// languages it lists first, then every other language in the catalogue's order.
template <std::size_t N>
constexpr std::array<Language, kLanguageCount> languagesInOrder(const Language (&first)[N]) {
    std::array<Language, kLanguageCount> order{};
    std::size_t next = 0;
    for (Language language : first) order[next++] = language;
    for (std::size_t l = 0; l < kLanguageCount; ++l) {
        bool listed = false;
        for (Language language : first) listed = listed || language == static_cast<Language>(l);
        if (!listed) order[next++] = static_cast<Language>(l);
    }
    return order;
}

// The main menu's ways to the area menus: goTo<Area>Main<choice> opens
// "<Area>Main<choice>" ("AiMainEn", the English Ai menu "AiMainEN" in another letter
// case), by language (Thai, English, Malay, ...), Ai before Phu.
inline constexpr Language kAreaButtonsFirst[] = {Language::Thai, Language::English,
                                                 Language::Malay};
inline constexpr std::size_t kAreaButtonCount = kLanguageCount * kAreaCount;

inline constexpr auto kAreaButtonNames = [] {
    // Operation, then scene, for each button.
    std::array<std::array<BuiltName, 2>, kAreaButtonCount> names{};
    std::size_t next = 0;
    for (Language language : languagesInOrder(kAreaButtonsFirst)) {
        for (Area area : {Area::Ai, Area::Phu}) {
            BuiltName scene;
            scene += facts(area).scenePrefix;
            scene += "Main";
            scene += facts(language).choice;
            BuiltName operation;
            operation += "goTo";
            operation += scene.view();
            names[next++] = {operation, scene};
        }
    }
    return names;
}();

// The language panel's choices: <choice> opens the language's main menu, by language
// (English, Thai, Malay, ...).
inline constexpr Language kLanguageChoicesFirst[] = {Language::English, Language::Thai,
                                                     Language::Malay};

// The one-language area menus' ways to the main menus: gotoMain<CODE> opens
// "Main_<CODE>", the code in capitals ("Main_MY", the Malay menu "Main_My" in another
// letter case), by language (Thai, Malay, English, ...).
inline constexpr Language kMainMenuRoutesFirst[] = {Language::Thai, Language::Malay,
                                                    Language::English};

inline constexpr auto kMainMenuRouteNames = [] {
    std::array<std::array<BuiltName, 2>, kLanguageCount> names{};
    std::size_t next = 0;
    for (Language language : languagesInOrder(kMainMenuRoutesFirst)) {
        BuiltName operation;
        operation += "gotoMain";
        operation.appendUpper(facts(language).code);
        BuiltName scene;
        scene += "Main_";
        scene.appendUpper(facts(language).code);
        names[next++] = {operation, scene};
    }
    return names;
}();

template <std::size_t N>
constexpr std::array<Route, N> routesOf(const std::array<std::array<BuiltName, 2>, N>& names) {
    std::array<Route, N> routes{};
    for (std::size_t i = 0; i < N; ++i) routes[i] = {names[i][0].view(), names[i][1].view()};
    return routes;
}

inline constexpr auto kAreaButtonRoutes = routesOf(kAreaButtonNames);
inline constexpr auto kMainMenuRoutes = routesOf(kMainMenuRouteNames);

inline constexpr auto kLanguageChoiceRoutes = [] {
    std::array<Route, kLanguageCount> routes{};
    std::size_t next = 0;
    for (Language language : languagesInOrder(kLanguageChoicesFirst))
        routes[next++] = {facts(language).choice, facts(language).mainMenu};
    return routes;
}();

}  // namespace shell
