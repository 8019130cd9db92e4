#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace shell {

// The scene the platform opens at start-up; no operation opens it by name.
inline constexpr std::string_view kSplashScene = "Splash";

enum class Area { Phu, Ai };
enum class Language { English, Malay, Thai };

// The category pages' scenes, by area, language and category (from 1).
inline constexpr std::string_view kCategoryPages[2][3][6] = {
    {
        {"Phu1_NatureEN", "Phu2_CulturalEN", "Phu3_ImportantEventsEN", "Phu4_ActivityEN",
         "Phu5_ServiceEN", "Phu6_preparationEN"},
        {"Phu1_NatureMy", "Phu2_CulturalMy", "Phu3_ImportantEventsMy", "Phu4_ActivityMy",
         "Phu5_ServiceMy", "Phu6_preparationMy"},
        {"Phu1_NatureTh", "Phu2_CulturalTh", "Phu3_ImportantEventsTh", "Phu4_ActivityTh",
         "Phu5_ServiceTh", "Phu6_preparationTh"},
    },
    {
        {"Ai1_NatureEN", "Ai2_CulturalEN", "Ai3_ImportantEventsEN", "Ai4_ActivityEN",
         "Ai5_ServiceEN", "Ai6_preparationEN"},
        {"Ai1_NatureMy", "Ai2_CulturalMy", "Ai3_ImportantEventsMy", "Ai4_ActivityMy",
         "Ai5_ServiceMy", "Ai6_preparationMy"},
        {"Ai1_NatureTh", "Ai2_CulturalTh", "Ai3_ImportantEventsTh", "Ai4_ActivityTh",
         "Ai5_ServiceTh", "Ai6_preparationTh"},
    },
};

// Every scene of the guide, by its canonical name: the splash, the three main menus,
// the six area menus, then the 36 category pages (Aiyerweng's, then Phu Khao
// Thong's; each in English, Malay and Thai).
extern const std::array<std::string_view, 46> kSceneCatalogue;

// The canonical name of the catalogue scene that `name` names, comparing ASCII
// letters without regard to case; nothing when no scene matches.
std::optional<std::string_view> resolveSceneName(std::string_view name);

}  // namespace shell
