#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace shell {

// The scene the platform opens at start-up; no operation opens it by name.
inline constexpr std::string_view kSplashScene = "Splash";

// Every scene of the guide, by its canonical name: the splash, the three main menus,
// the six area menus and the 36 category pages.
extern const std::array<std::string_view, 46> kSceneCatalogue;

// The canonical name of the catalogue scene that `name` names, comparing ASCII
// letters without regard to case; nothing when no scene matches.
std::optional<std::string_view> resolveSceneName(std::string_view name);

}  // namespace shell
