/*
 * Checks the lookup from a requested scene name to its canonical spelling. The catalogue itself is
 * tested for names that resolve to themselves and stay distinct once lowered, then fixed samples
 * cover ASCII case differences and near misses.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/scene_catalogue.h"

using shell::kSceneCatalogue;
using shell::resolveSceneName;

TEST(SceneCatalogue, EveryCanonicalNameResolvesToItself) {
    for (std::string_view name : kSceneCatalogue) {
        EXPECT_EQ(resolveSceneName(name), name);
    }
}

// Lookup ignores case, so two names equal after lowering would make its answer ambiguous.
TEST(SceneCatalogue, NoTwoScenesDifferInLetterCaseAlone) {
    std::set<std::string> folded;
    for (std::string_view name : kSceneCatalogue) {
        std::string lower(name);
        // The cast to unsigned char matters: std::tolower is undefined for negative values other
        // than EOF.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // insert().second is false for a duplicate: "Main_My" beside "Main_MY" would both lower to
        // "main_my" and fail here.
        EXPECT_TRUE(folded.insert(lower).second) << name;
    }
}

TEST(SceneCatalogue, ResolvesOtherFormsWithoutRegardToAsciiCase) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Main_Th", "Main_TH"},
        {"Main_TH", "Main_TH"},
        {"Main_MY", "Main_My"},
        {"Main_My", "Main_My"},
        {"AiMainEn", "AiMainEN"},
        {"AiMainEN", "AiMainEN"},
        {"PhuMainEn", "PhuMainEN"},
        {"PhuMainEN", "PhuMainEN"},
        {"main_en", "Main_EN"},
        {"AI1_NATUREEN", "Ai1_NatureEN"},
        {"phu6_PREPARATIONth", "Phu6_preparationTh"},
    };
    for (const auto& [asked, scene] : cases) {
        EXPECT_EQ(resolveSceneName(asked), scene) << asked;
    }
}

TEST(SceneCatalogue, OtherCharactersMustMatchExactly) {
    for (std::string_view asked :
         {"", "Main-EN", "Main_EN ", " Main_EN", "MainEN", "Main_E", "Main_ENG", "Ai1_Nature",
          "Ai1_NatureE N", "Main_\xc4\xb0N" /* dotted capital I is not ASCII */, "Ai7_NatureEN"}) {
        EXPECT_FALSE(resolveSceneName(asked).has_value()) << '"' << asked << '"';
    }
}
