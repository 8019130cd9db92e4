#include "pages/page_classes.h"

#include <vector>

#include "pages/content/activity/ai4_activity_en.h"
#include "pages/content/activity/ai4_activity_my.h"
#include "pages/content/activity/ai4_activity_th.h"
#include "pages/content/activity/phu4_activity_en.h"
#include "pages/content/activity/phu4_activity_my.h"
#include "pages/content/activity/phu4_activity_th.h"
#include "pages/content/cultural/ai2_cultural_en.h"
#include "pages/content/cultural/ai2_cultural_my.h"
#include "pages/content/cultural/ai2_cultural_th.h"
#include "pages/content/cultural/phu2_cultural_en.h"
#include "pages/content/cultural/phu2_cultural_my.h"
#include "pages/content/cultural/phu2_cultural_th.h"
#include "pages/content/events/ai3_important_events_en.h"
#include "pages/content/events/ai3_important_events_my.h"
#include "pages/content/events/ai3_important_events_th.h"
#include "pages/content/events/phu3_important_events_en.h"
#include "pages/content/events/phu3_important_events_my.h"
#include "pages/content/events/phu3_important_events_th.h"
#include "pages/content/nature/ai1_nature_en.h"
#include "pages/content/nature/ai1_nature_my.h"
#include "pages/content/nature/ai1_nature_th.h"
#include "pages/content/nature/phu1_nature_en.h"
#include "pages/content/nature/phu1_nature_my.h"
#include "pages/content/nature/phu1_nature_th.h"
#include "pages/content/preparation/ai6_preparation_en.h"
#include "pages/content/preparation/ai6_preparation_my.h"
#include "pages/content/preparation/ai6_preparation_th.h"
#include "pages/content/preparation/phu6_preparation_en.h"
#include "pages/content/preparation/phu6_preparation_my.h"
#include "pages/content/preparation/phu6_preparation_th.h"
#include "pages/content/service/ai5_service_en.h"
#include "pages/content/service/ai5_service_my.h"
#include "pages/content/service/ai5_service_th.h"
#include "pages/content/service/phu5_service_en.h"
#include "pages/content/service/phu5_service_my.h"
#include "pages/content/service/phu5_service_th.h"
#include "pages/topic_page.h"
#include "shell/catalogue.h"

namespace pages {

namespace {

// The catalogue's category pages: each page class, by the name scene data gives it,
// where it stands (area, language, category) and the names of its two returns (the
// main menu's, then the area menu's), as the class spells them.
struct PageRow {
    std::string_view className;
    shell::PagePlace place;
    std::string_view mainMenuReturn;
    std::string_view areaMenuReturn;
};

// Calls `page` with every page class, as its type and its row, in registration order.
template <class Each>
void forEachPage(Each&& page) {
    using namespace content;
    using shell::Area;
    using shell::Language;
    page.template operator()<ControlAi1_NatureEN>(
        {"ControlAi1_NatureEN", {Area::Ai, Language::English, 1}, "gotoMainEN", "gotoMainAiEN"});
    page.template operator()<ControlAi1_NatureMy>(
        {"ControlAi1_NatureMy", {Area::Ai, Language::Malay, 1}, "gotoMainMy", "gotoMainAiMy"});
    page.template operator()<ControlAi1_NatureTh>(
        {"ControlAi1_NatureTh", {Area::Ai, Language::Thai, 1}, "gotoMainTh", "gotoMainAiTh"});
    page.template operator()<ControlPhu1_NatureEN>(
        {"ControlPhu1_NatureEN", {Area::Phu, Language::English, 1}, "gotoMainEN", "gotoMainPhuEN"});
    page.template operator()<ControlPhu1_NatureMy>(
        {"ControlPhu1_NatureMy", {Area::Phu, Language::Malay, 1}, "gotoMainMy", "gotoMainPhuMy"});
    page.template operator()<ControlPhu1_NatureTH>(
        {"ControlPhu1_NatureTH", {Area::Phu, Language::Thai, 1}, "gotoMainTH", "gotoMainPhuTH"});
    page.template operator()<ControlAi2_CulturalEN>(
        {"ControlAi2_CulturalEN", {Area::Ai, Language::English, 2}, "gotoMainEN", "gotoMainAIEN"});
    page.template operator()<ControlAi2_CulturalMy>(
        {"ControlAi2_CulturalMy", {Area::Ai, Language::Malay, 2}, "gotoMainMy", "gotoMainAIMy"});
    page.template operator()<ControlAi2_CulturalTh>(
        {"ControlAi2_CulturalTh", {Area::Ai, Language::Thai, 2}, "gotoMainTh", "gotoMainAITh"});
    page.template operator()<ControlPhu2_CulturalEN>({"ControlPhu2_CulturalEN",
                                                      {Area::Phu, Language::English, 2},
                                                      "gotoMainEN",
                                                      "gotoMainPhuEN"});
    page.template operator()<ControlPhu2_CulturalMy>(
        {"ControlPhu2_CulturalMy", {Area::Phu, Language::Malay, 2}, "gotoMainMy", "gotoMainPhuMy"});
    page.template operator()<ControlPhu2_CulturalTh>(
        {"ControlPhu2_CulturalTh", {Area::Phu, Language::Thai, 2}, "gotoMainTH", "gotoMainPhuTH"});
    page.template operator()<Ai4_ActivityEN>(
        {"Ai4_ActivityEN", {Area::Ai, Language::English, 4}, "gotoMainEN", "gotoMainAIEN"});
    page.template operator()<Ai4_ActivityMy>(
        {"Ai4_ActivityMy", {Area::Ai, Language::Malay, 4}, "gotoMainMy", "gotoMainAIMy"});
    page.template operator()<Ai4_ActivityTh>(
        {"Ai4_ActivityTh", {Area::Ai, Language::Thai, 4}, "gotoMainTh", "gotoMainAITh"});
    page.template operator()<Phu4_ActivityEN>(
        {"Phu4_ActivityEN", {Area::Phu, Language::English, 4}, "gotoMainEN", "gotoMainPhuEN"});
    page.template operator()<Phu4_ActivityMy>(
        {"Phu4_ActivityMy", {Area::Phu, Language::Malay, 4}, "gotoMainMy", "gotoMainPhuMy"});
    page.template operator()<Phu4_ActivityTh>(
        {"Phu4_ActivityTh", {Area::Phu, Language::Thai, 4}, "gotoMainTH", "gotoMainPhuTH"});
    page.template operator()<ControlAi3_TeskalEN>(
        {"ControlAi3_TeskalEN", {Area::Ai, Language::English, 3}, "gotoMainEN", "gotoMainAiEN"});
    page.template operator()<ControlAi3_TeskalMy>(
        {"ControlAi3_TeskalMy", {Area::Ai, Language::Malay, 3}, "gotoMainMy", "gotoMainAiMy"});
    page.template operator()<ControlAi3_TeskalTh>(
        {"ControlAi3_TeskalTh", {Area::Ai, Language::Thai, 3}, "gotoMainTh", "gotoMainAiTh"});
    page.template operator()<ControlPhu3_TeskalEN>(
        {"ControlPhu3_TeskalEN", {Area::Phu, Language::English, 3}, "gotoMainEN", "gotoMainPhuEN"});
    page.template operator()<ControlPhu3_TeskalMy>(
        {"ControlPhu3_TeskalMy", {Area::Phu, Language::Malay, 3}, "gotoMainMy", "gotoMainPhuMy"});
    page.template operator()<ControlPhu3_TeskalTh>(
        {"ControlPhu3_TeskalTh", {Area::Phu, Language::Thai, 3}, "gotoMainTH", "gotoMainPhuTH"});
    page.template operator()<Ai6_ReadyEN>(
        {"Ai6_ReadyEN", {Area::Ai, Language::English, 6}, "gotoMainEN", "gotoMainAIEN"});
    page.template operator()<Ai6_ReadyMy>(
        {"Ai6_ReadyMy", {Area::Ai, Language::Malay, 6}, "gotoMainMy", "gotoMainAIMy"});
    page.template operator()<Ai6_ReadyTh>(
        {"Ai6_ReadyTh", {Area::Ai, Language::Thai, 6}, "gotoMainTh", "gotoMainAITh"});
    page.template operator()<Phu6_ReadyEN>(
        {"Phu6_ReadyEN", {Area::Phu, Language::English, 6}, "gotoMainEN", "gotoMainPhuEN"});
    page.template operator()<Phu6_ReadyMy>(
        {"Phu6_ReadyMy", {Area::Phu, Language::Malay, 6}, "gotoMainMy", "gotoMainPhuMy"});
    page.template operator()<Phu6_ReadyTh>(
        {"Phu6_ReadyTh", {Area::Phu, Language::Thai, 6}, "gotoMainTH", "gotoMainPhuTH"});
    page.template operator()<Ai5_ServiceEN>(
        {"Ai5_ServiceEN", {Area::Ai, Language::English, 5}, "gotoMainEN", "gotoMainAiEN"});
    page.template operator()<Ai5_ServiceMy>(
        {"Ai5_ServiceMy", {Area::Ai, Language::Malay, 5}, "gotoMainEN", "gotoMainAiEN"});
    page.template operator()<Ai5_ServiceTh>(
        {"Ai5_ServiceTh", {Area::Ai, Language::Thai, 5}, "gotoMainEN", "gotoMainAiEN"});
    page.template operator()<Phu5_ServiceEN>(
        {"Phu5_ServiceEN", {Area::Phu, Language::English, 5}, "gotoMainEN", "gotoMainPhuEN"});
    page.template operator()<Phu5_ServiceMy>(
        {"Phu5_ServiceMy", {Area::Phu, Language::Malay, 5}, "gotoMainEN", "gotoMainPhuEN"});
    page.template operator()<Phu5_ServiceTh>(
        {"Phu5_ServiceTh", {Area::Phu, Language::Thai, 5}, "gotoMainEN", "gotoMainPhuEN"});
}

Page pageFrom(const PageRow& row, const PageContent& content) {
    const auto [area, language, category] = row.place;
    return {row.className,
            shell::categoryPageScene(area, language, category),
            row.place,
            shell::facts(area).code,
            shell::facts(language).code,
            category,
            &content,
            content.topics,
            content.gallery.size(),
            {row.mainMenuReturn, shell::pageMainMenu(area, language)},
            {row.areaMenuReturn, shell::areaMenuScene(area, language)}};
}

// Every page, in registration order, made once.
const std::vector<Page>& allPages() {
    static const std::vector<Page> pages = [] {
        std::vector<Page> all;
        forEachPage(
            [&]<class C>(const PageRow& row) { all.push_back(pageFrom(row, C::kContent)); });
        return all;
    }();
    return pages;
}

}  // namespace

void registerPageClasses(platform::ClassRegistry& registry) {
    std::size_t next = 0;
    forEachPage([&]<class C>(const PageRow&) { registerPage<C>(registry, allPages()[next++]); });
}

const Page* pageOf(std::string_view className) {
    for (const Page& page : allPages()) {
        if (page.className == className) return &page;
    }
    return nullptr;
}

void forEachPageTable(const std::function<void(std::string_view, const Page&)>& each) {
    for (const Page& page : allPages()) each(page.className, page);
}

}  // namespace pages
