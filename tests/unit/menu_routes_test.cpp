/*
 * Checks the menus from two sides: by running their operations through the registered classes and
 * seeing which scene the dispatcher was asked for, and by reading the route tables directly. The
 * first shows that an operation really leads to its scene; the second covers the whole of each
 * table, where the run cases are only a sample. Scene names are compared in two forms, the
 * spelling a route passes and the canonical one the catalogue resolves it to, so an expected value
 * must use the form its test looks at.
 */
#include <gtest/gtest.h>

#include "fakes.h"
#include "shell/area_menus.h"
#include "shell/button_control.h"
#include "shell/lg_setting.h"
#include "shell/scene_catalogue.h"
#include "shell/shell_classes.h"

using testing_support::Harness;

namespace {

// Calls an operation by name, as a control bound to it would, and returns the
// scene it asked for ("" for none).
std::string sceneOpenedBy(const platform::ClassRegistry& registry, const std::string& cls,
                          const std::string& op) {
    // A dispatcher and an instance made anew for each call keep a scene requested by one case from
    // being seen by the next.
    Harness h;
    const platform::ClassInfo* info = registry.find(cls);
    EXPECT_NE(info, nullptr) << cls;
    // EXPECT_NE records the failure but goes on, so the null pointer must be turned away here. The
    // "?" also differs from "", which means the operation ran and asked for no scene.
    if (info == nullptr) return "?";
    auto instance = info->create();
    const platform::OperationInfo* operation = info->operation(op);
    EXPECT_NE(operation, nullptr) << cls << "." << op;
    if (operation == nullptr) return "?";
    h.dispatcher.run(op, [&](platform::Step step) { operation->call(*instance, step); });
    return h.dispatcher.takeRequestedScene().value_or("");
}

}  // namespace

// The scenes are given in canonical spelling: goToAiMainEn passes AiMainEn, yet the scene asked
// for is AiMainEN. In the area menus the number selects the page: ScenceLodingPhuMainEN has the
// Phu pages from goto1 and the Ai pages from goto7, while in the 3l menus each further six is
// another language, so goto14 is Phu page 2 in Thai.
TEST(MenuRoutes, OperationsOpenTheirScenes) {
    const auto& registry = testing_support::systemClasses();
    const struct {
        const char* cls;
        const char* op;
        const char* scene;
    } cases[] = {
        {"ButtonControl", "goToAiMainTh", "AiMainTh"},
        {"ButtonControl", "goToAiMainEn", "AiMainEN"},
        {"ButtonControl", "goToPhuMainEn", "PhuMainEN"},
        {"ButtonControl", "goToPhuMainMy", "PhuMainMy"},
        {"lgSetting", "En", "Main_EN"},
        {"lgSetting", "Th", "Main_TH"},
        {"lgSetting", "My", "Main_My"},
        {"ScenceLodingPhuMainEN", "goto1", "Phu1_NatureEN"},
        {"ScenceLodingPhuMainEN", "goto7", "Ai1_NatureEN"},
        {"ScenceLodingPhuMainMy", "goto12", "Ai6_preparationMy"},
        {"ScenceLodingPhuMainTh", "goto6", "Phu6_preparationTh"},
        {"ScenceLodingPhuMainMy", "gotoMainMY", "Main_My"},
        {"ScenceLodingPhuMainEN", "gotoMainTH", "Main_TH"},
        {"ScenceLodingPhuMainTh", "gotoMainEN", "Main_EN"},
        {"ScenceLodingAiMain3l", "goto7", "Ai1_NatureMy"},
        {"ScenceLodingAiMain3l", "goto18", "Ai6_preparationTh"},
        {"ScenceLodingPhuMain3l", "goto3", "Phu3_ImportantEventsEN"},
        {"ScenceLodingPhuMain3l", "goto14", "Phu2_CulturalTh"},
        {"ScenceLodingPhuMain", "goto5", "Phu5_ServiceTh"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sceneOpenedBy(registry, c.cls, c.op), c.scene) << c.cls << "." << c.op;
    }
}

// Every route of every menu names a scene of the catalogue (in one of its forms),
// and none of them opens the splash.
template <class C>
void expectRoutesInCatalogue(const char* cls) {
    for (const shell::Route& route : C::kRoutes) {
        const auto scene = shell::resolveSceneName(route.scene);
        EXPECT_TRUE(scene.has_value()) << cls << "." << route.operation << ": " << route.scene;
        // An unresolved name is an empty optional, which also differs from the splash, so this
        // check passes for it and the one above has to catch it.
        EXPECT_NE(scene, shell::kSplashScene);
    }
}

void expectCategoriesInCatalogue(const shell::AreaMenuClass& menu) {
    const std::string_view cls = menu.name;
    for (const shell::CategoryRoute& route : menu.categories) {
        const auto scene = shell::resolveSceneName(route.scene());
        EXPECT_TRUE(scene.has_value()) << cls << "." << route.operation() << ": " << route.scene();
        // Stricter than for the other menus: a category route must already spell its scene
        // canonically, since resolving it has to give the same name back.
        EXPECT_EQ(scene, route.scene()) << cls << "." << route.operation();
    }
}

TEST(MenuRoutes, EveryRouteNamesACatalogueScene) {
    expectRoutesInCatalogue<shell::ButtonControl>("ButtonControl");
    expectRoutesInCatalogue<shell::lgSetting>("lgSetting");
    for (const shell::AreaMenuClass& menu : shell::kAreaMenuClasses)
        expectCategoriesInCatalogue(menu);
    // Here a name need only resolve. Main_MY is among these routes and opens Main_My, so asking
    // for an equal name would fail.
    for (const shell::Route& route : shell::kMainMenuRoutes)
        EXPECT_TRUE(shell::resolveSceneName(route.scene).has_value()) << route.operation;
}

TEST(MenuRoutes, ThreeLanguageControllersFollowTheirRule) {
    // The order matters: a language's place here is its block of six in both tables, so moving one
    // shifts the numbers of its operations.
    const char* languages[] = {"EN", "My", "Th"};
    const char* categories[] = {"1_Nature",   "2_Cultural", "3_ImportantEvents",
                                "4_Activity", "5_Service",  "6_preparation"};
    for (int j = 0; j < 3; ++j) {
        for (int c = 1; c <= 6; ++c) {
            // The tables count from 0 and the operations from 1. For j = 2 and c = 6 the index is
            // 17, the operation goto18 and the scene Ai6_preparationTh.
            const auto& ai = shell::kAiEveryLanguageRoutes[6 * j + c - 1];
            const auto& phu = shell::kPhuEveryLanguageRoutes[6 * j + c - 1];
            const std::string op = "goto" + std::to_string(6 * j + c);
            EXPECT_EQ(ai.operation(), op);
            EXPECT_EQ(ai.scene(), std::string("Ai") + categories[c - 1] + languages[j]);
            EXPECT_EQ(phu.scene(), std::string("Phu") + categories[c - 1] + languages[j]);
        }
    }
}

TEST(MenuRoutes, OperationsAreDeclaredInTheirOrder) {
    const auto& registry = testing_support::systemClasses();
    std::vector<std::string> names;
    for (const auto& op : registry.find("ButtonControl")->operations) names.push_back(op.name);
    EXPECT_EQ(names, (std::vector<std::string>{"goToAiMainTh", "goToPhuMainTh", "goToAiMainEn",
                                               "goToPhuMainEn", "goToAiMainMy", "goToPhuMainMy",
                                               "closeVDO", "OpenVDO"}));
    // The list is used again for each class; without clearing it the next names would be added
    // after the old ones.
    names.clear();
    for (const auto& op : registry.find("lgSetting")->operations) names.push_back(op.name);
    EXPECT_EQ(names, (std::vector<std::string>{"openLanguage", "loseLanguage", "En", "Th", "My"}));
    names.clear();
    for (const auto& op : registry.find("ScenceLodingPhuMainMy")->operations)
        names.push_back(op.name);
    // ASSERT stops the test on a wrong count, because front() and end() - 3 below need a list that
    // is long enough. Fifteen is twelve category operations and the three that lead to the main
    // menus.
    ASSERT_EQ(names.size(), 15u);
    EXPECT_EQ(names.front(), "goto1");
    EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()),
              (std::vector<std::string>{"gotoMainTH", "gotoMainMY", "gotoMainEN"}));
}

// The names the menus pass, as their operations spell them (each in the letter case of
// its own, which is not always the scene's canonical one).
TEST(MenuRoutes, RoutesPassTheNamesAsSpelled) {
    // Both names are copied into strings, so the tables are compared by text and in order, and a
    // failure prints the pairs. The parameter is generic because the tables need not share one
    // type.
    const auto spelled = [](const auto& routes) {
        std::vector<std::pair<std::string, std::string>> all;
        for (const shell::Route& route : routes)
            all.emplace_back(std::string(route.operation), std::string(route.scene));
        return all;
    };
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(spelled(shell::ButtonControl::kRoutes), (Pairs{{"goToAiMainTh", "AiMainTh"},
                                                             {"goToPhuMainTh", "PhuMainTh"},
                                                             {"goToAiMainEn", "AiMainEn"},
                                                             {"goToPhuMainEn", "PhuMainEn"},
                                                             {"goToAiMainMy", "AiMainMy"},
                                                             {"goToPhuMainMy", "PhuMainMy"}}));
    EXPECT_EQ(spelled(shell::lgSetting::kRoutes),
              (Pairs{{"En", "Main_EN"}, {"Th", "Main_TH"}, {"My", "Main_My"}}));
    EXPECT_EQ(
        spelled(shell::kMainMenuRoutes),
        (Pairs{{"gotoMainTH", "Main_TH"}, {"gotoMainMY", "Main_MY"}, {"gotoMainEN", "Main_EN"}}));
    std::vector<std::string> classes;
    for (const shell::AreaMenuClass& menu : shell::kAreaMenuClasses)
        classes.emplace_back(menu.name);
    // The order of the classes is checked too, not just which ones there are.
    EXPECT_EQ(classes, (std::vector<std::string>{"ScenceLodingPhuMainEN", "ScenceLodingPhuMainMy",
                                                 "ScenceLodingPhuMainTh", "ScenceLodingAiMain3l",
                                                 "ScenceLodingPhuMain3l", "ScenceLodingPhuMain"}));
}

// The first six categories open by number; one past them by its page's place, so that
// adding it renumbers none of the six.
TEST(MenuRoutes, CategoriesPastTheSixthAreNamedNotNumbered) {
    using shell::Area;
    using shell::Language;
    // The first argument is how many numbers come before the block: 12 + 1 gives 13. A seventh
    // category gives 0, which stands for no number; 0 + 7 would otherwise be the number of the
    // next block's first page.
    EXPECT_EQ(shell::routeNumber(0, 6), 6);
    EXPECT_EQ(shell::routeNumber(12, 1), 13);
    EXPECT_EQ(shell::routeNumber(0, 7), 0);
    // With the number 0 the name is built from area, category and language: goto, Ai, 7, EN.
    EXPECT_EQ((shell::CategoryRoute{0, Area::Ai, Language::English, 7}.operation()), "gotoAi7EN");
    EXPECT_EQ((shell::CategoryRoute{0, Area::Phu, Language::Thai, 8}.operation()), "gotoPhu8Th");
    // A number other than 0 is used as it is and the rest stays out of the name. It is the
    // finished number, not the count before the block: category 2 after six others is 8.
    EXPECT_EQ((shell::CategoryRoute{8, Area::Ai, Language::English, 2}.operation()), "goto8");
}
