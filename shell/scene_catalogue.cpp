/*
 * Builds the flat list of scene names at compile time and looks names up in it by a linear,
 * case-blind search.
 */
#include "shell/scene_catalogue.h"

namespace shell {

// Made at compile time (constinit), so that it is there before any other static.
constinit const std::array<std::string_view, 46> kSceneCatalogue = [] {
    std::array<std::string_view, 46> all = {
        kSplashScene, "Main_EN",  "Main_My",   "Main_TH",   "AiMainEN",
        "AiMainMy",   "AiMainTh", "PhuMainEN", "PhuMainMy", "PhuMainTh",
    };
    // The ten names above fill slots 0 to 9; the 2 * 3 * 6 = 36 pages take 10 to 45, exactly
    // filling the array.
    std::size_t next = 10;
    for (Area area : {Area::Ai, Area::Phu}) {
        for (const auto& language : kCategoryPages[static_cast<int>(area)]) {
            for (std::string_view page : language) all[next++] = page;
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
        // Returns the catalogue's spelling, not the caller's: "MAIN_th" gives "Main_TH".
        if (equalIgnoringAsciiCase(scene, name)) return scene;
    }
    return std::nullopt;
}

}  // namespace shell
