/*
 * Lays out the list of canonical scene names from the catalogue's tables and looks names up in it.
 * The views that resolveSceneName returns point at static text, not at the caller's string.
 */
#include "shell/scene_catalogue.h"

namespace shell {

// Made at compile time (constinit), so that it is there before any other static.
constinit const std::array<std::string_view, kSceneCount> kSceneCatalogue = [] {
    std::array<std::string_view, kSceneCount> all{};
    std::size_t next = 0;
    // The writes must number kSceneCount, 1 + 3 + 2 * 3 * 7 = 46: splash at 0, main menus at 1 to
    // 3, area menus at 4 to 9, pages at 10 to 45.
    all[next++] = kSplashScene;
    for (const LanguageFacts& language : kLanguages) all[next++] = language.mainMenu;
    for (Area area : {Area::Ai, Area::Phu}) {
        for (std::size_t l = 0; l < kLanguageCount; ++l)
            all[next++] = areaMenuScene(area, static_cast<Language>(l));
    }
    for (Area area : {Area::Ai, Area::Phu}) {
        for (std::size_t l = 0; l < kLanguageCount; ++l) {
            for (std::size_t c = 1; c <= kCategoryCount; ++c)
                all[next++] =
                    categoryPageScene(area, static_cast<Language>(l), static_cast<int>(c));
        }
    }
    return all;
}();

namespace {

constexpr char foldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

constexpr bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (foldAscii(a[i]) != foldAscii(b[i])) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string_view> resolveSceneName(std::string_view name) {
    for (std::string_view scene : kSceneCatalogue) {
        // Returns the list's spelling, so "main_th" gives "Main_TH".
        if (equalIgnoringAsciiCase(scene, name)) return scene;
    }
    return std::nullopt;
}

}  // namespace shell
