#include "shell/scene_catalogue.h"

namespace shell {

const std::array<std::string_view, 46> kSceneCatalogue = {
    kSplashScene,
    "Main_EN",
    "Main_My",
    "Main_TH",
    "AiMainEN",
    "AiMainMy",
    "AiMainTh",
    "PhuMainEN",
    "PhuMainMy",
    "PhuMainTh",
    "Ai1_NatureEN",
    "Ai2_CulturalEN",
    "Ai3_ImportantEventsEN",
    "Ai4_ActivityEN",
    "Ai5_ServiceEN",
    "Ai6_preparationEN",
    "Ai1_NatureMy",
    "Ai2_CulturalMy",
    "Ai3_ImportantEventsMy",
    "Ai4_ActivityMy",
    "Ai5_ServiceMy",
    "Ai6_preparationMy",
    "Ai1_NatureTh",
    "Ai2_CulturalTh",
    "Ai3_ImportantEventsTh",
    "Ai4_ActivityTh",
    "Ai5_ServiceTh",
    "Ai6_preparationTh",
    "Phu1_NatureEN",
    "Phu2_CulturalEN",
    "Phu3_ImportantEventsEN",
    "Phu4_ActivityEN",
    "Phu5_ServiceEN",
    "Phu6_preparationEN",
    "Phu1_NatureMy",
    "Phu2_CulturalMy",
    "Phu3_ImportantEventsMy",
    "Phu4_ActivityMy",
    "Phu5_ServiceMy",
    "Phu6_preparationMy",
    "Phu1_NatureTh",
    "Phu2_CulturalTh",
    "Phu3_ImportantEventsTh",
    "Phu4_ActivityTh",
    "Phu5_ServiceTh",
    "Phu6_preparationTh",
};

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
        if (equalIgnoringAsciiCase(scene, name)) return scene;
    }
    return std::nullopt;
}

}  // namespace shell
