#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace shell {

// The guide's catalogue: two areas, each presented in three languages under six
// categories. Every count, scene name and menu route follows from these tables.
enum class Area { Phu, Ai };
enum class Language { English, Malay, Thai };

inline constexpr std::size_t kAreaCount = 2;
inline constexpr std::size_t kLanguageCount = 3;
inline constexpr std::size_t kCategoryCount = 6;

struct AreaFacts {
    std::string_view code;         // as scene data and the search name it: "phu", "ai"
    std::string_view scenePrefix;  // of its menus' and pages' scene names
};

inline constexpr AreaFacts kAreas[kAreaCount] = {
    {"phu", "Phu"},
    {"ai", "Ai"},
};

struct LanguageFacts {
    std::string_view code;         // "EN", "My", "Th"
    std::string_view sceneSuffix;  // of its area menus' and pages' scene names
    std::string_view mainMenu;     // its main menu's scene
    // Its choice on the language panel, which also ends the main menu's operations
    // to its area menus and the names they pass (goToAiMainEn, "AiMainEn").
    std::string_view choice;
    std::string_view systemTag;  // the language subtag of a system locale that asks for it
};

inline constexpr LanguageFacts kLanguages[kLanguageCount] = {
    {"EN", "EN", "Main_EN", "En", "en"},
    {"My", "My", "Main_My", "My", "ms"},
    {"Th", "Th", "Main_TH", "Th", "th"},
};

// The middle of a category page's scene name: <area><category>_<stem><language>.
inline constexpr std::string_view kCategoryStems[kCategoryCount] = {
    "Nature", "Cultural", "ImportantEvents", "Activity", "Service", "preparation",
};

inline constexpr const AreaFacts& facts(Area area) {
    return kAreas[static_cast<std::size_t>(area)];
}
inline constexpr const LanguageFacts& facts(Language language) {
    return kLanguages[static_cast<std::size_t>(language)];
}

// The main menu as the returns of an area's pages name it: the language's own,
// but where the pages of an area spell it otherwise (in another letter case).
struct MainMenuSpelling {
    Area area;
    Language language;
    std::string_view mainMenu;
};
inline constexpr MainMenuSpelling kPageMainMenuSpellings[] = {
    {Area::Ai, Language::Thai, "Main_Th"},
};
constexpr std::string_view pageMainMenu(Area area, Language language) {
    for (const MainMenuSpelling& spelling : kPageMainMenuSpellings)
        if (spelling.area == area && spelling.language == language) return spelling.mainMenu;
    return facts(language).mainMenu;
}

// The area and the language of those codes; nothing for any other code.
constexpr std::optional<Area> areaOfCode(std::string_view code) {
    for (std::size_t a = 0; a < kAreaCount; ++a)
        if (kAreas[a].code == code) return static_cast<Area>(a);
    return std::nullopt;
}
constexpr std::optional<Language> languageOfCode(std::string_view code) {
    for (std::size_t l = 0; l < kLanguageCount; ++l)
        if (kLanguages[l].code == code) return static_cast<Language>(l);
    return std::nullopt;
}

// A name (of a scene, an operation, a class) built at compile time from the tables'
// parts.
class BuiltName {
  public:
    constexpr BuiltName& operator+=(std::string_view part) {
        for (char c : part) chars_[size_++] = c;
        return *this;
    }
    // The part in capitals (ASCII).
    constexpr BuiltName& appendUpper(std::string_view part) {
        for (char c : part)
            chars_[size_++] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
        return *this;
    }
    constexpr std::string_view view() const { return {chars_.data(), size_}; }

  private:
    std::array<char, 32> chars_{};
    std::size_t size_ = 0;
};
using SceneName = BuiltName;

constexpr SceneName areaMenuSceneName(Area area, Language language) {
    SceneName name;
    name += facts(area).scenePrefix;
    name += "Main";
    name += facts(language).sceneSuffix;
    return name;
}

constexpr SceneName categoryPageSceneName(Area area, Language language, int category) {
    SceneName name;
    name += facts(area).scenePrefix;
    const char digit[] = {static_cast<char>('0' + category), '_'};
    name += std::string_view(digit, 2);
    name += kCategoryStems[category - 1];
    name += facts(language).sceneSuffix;
    return name;
}

inline constexpr auto kAreaMenuScenes = [] {
    std::array<std::array<SceneName, kLanguageCount>, kAreaCount> all{};
    for (std::size_t a = 0; a < kAreaCount; ++a)
        for (std::size_t l = 0; l < kLanguageCount; ++l)
            all[a][l] = areaMenuSceneName(static_cast<Area>(a), static_cast<Language>(l));
    return all;
}();

inline constexpr auto kCategoryPageScenes = [] {
    std::array<std::array<std::array<SceneName, kCategoryCount>, kLanguageCount>, kAreaCount> all{};
    for (std::size_t a = 0; a < kAreaCount; ++a)
        for (std::size_t l = 0; l < kLanguageCount; ++l)
            for (std::size_t c = 0; c < kCategoryCount; ++c)
                all[a][l][c] = categoryPageSceneName(static_cast<Area>(a), static_cast<Language>(l),
                                                     static_cast<int>(c) + 1);
    return all;
}();

// The scene of an area's menu in a language.
constexpr std::string_view areaMenuScene(Area area, Language language) {
    return kAreaMenuScenes[static_cast<std::size_t>(area)][static_cast<std::size_t>(language)]
        .view();
}

// The scene of category `category` (from 1) of an area in a language.
constexpr std::string_view categoryPageScene(Area area, Language language, int category) {
    return kCategoryPageScenes[static_cast<std::size_t>(area)][static_cast<std::size_t>(language)]
                              [static_cast<std::size_t>(category - 1)]
                                  .view();
}

// One category page as the catalogue places it.
struct PagePlace {
    Area area;
    Language language;
    int category;  // from 1
};

}  // namespace shell
