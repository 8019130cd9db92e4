#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "shell/catalogue.h"

namespace shell {

// The scene the platform opens at start-up; no operation opens it by name.
inline constexpr std::string_view kSplashScene = "Splash";

inline constexpr std::size_t kSceneCount =
    1 + kLanguageCount + kAreaCount * kLanguageCount * (1 + kCategoryCount);

// Every scene of the guide, by its canonical name: the splash, the main menus, the
// area menus, then the category pages (Aiyerweng's, then Phu Khao Thong's; each in
// every language).
extern const std::array<std::string_view, kSceneCount> kSceneCatalogue;

// The canonical name of the catalogue scene that `name` names, comparing ASCII
// letters without regard to case; nothing when no scene matches.
std::optional<std::string_view> resolveSceneName(std::string_view name);

}  // namespace shell
