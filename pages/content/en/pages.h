/*
 * Lists the twelve English pages for a caller that needs both the class and its description. The
 * caller passes a callable whose templated call operator receives the controller class as its
 * template argument and the row as its ordinary argument. One list can therefore serve
 * compile-time work on the type and run-time work on the names. A new page needs its header
 * included above and a call added here.
 */
#pragma once

#include "pages/content/en/ai1_nature_en.h"
#include "pages/content/en/ai2_cultural_en.h"
#include "pages/content/en/ai3_important_events_en.h"
#include "pages/content/en/ai4_activity_en.h"
#include "pages/content/en/ai5_service_en.h"
#include "pages/content/en/ai6_preparation_en.h"
#include "pages/content/en/phu1_nature_en.h"
#include "pages/content/en/phu2_cultural_en.h"
#include "pages/content/en/phu3_important_events_en.h"
#include "pages/content/en/phu4_activity_en.h"
#include "pages/content/en/phu5_service_en.h"
#include "pages/content/en/phu6_preparation_en.h"
#include "pages/page_row.h"

namespace pages::content {

// The English pages: calls `page` with each class, as its type and its row.
template <class Each>
void forEachEnglishPage(Each&& page) {
    using shell::Area;
    using shell::Language;
    // The template keyword is required because the type of page depends on Each. The row is a bare
    // braced list, so the callable must declare a definite parameter type; one deduced from the
    // argument would not compile. page is called as an lvalue and never forwarded, which keeps it
    // usable for all twelve calls.
    page.template operator()<ControlAi1_NatureEN>(
        {"ControlAi1_NatureEN", {Area::Ai, Language::English, 1}, "gotoMainEN", "gotoMainAiEN"});
    page.template operator()<ControlPhu1_NatureEN>(
        {"ControlPhu1_NatureEN", {Area::Phu, Language::English, 1}, "gotoMainEN", "gotoMainPhuEN"});
    // The class name appears twice, as a type and as text, and the compiler does not compare them.
    // The last string is gotoMainAIEN on pages 2, 4 and 6 of this area but gotoMainAiEN on 1, 3
    // and 5; these are different strings, so copy the spelling row by row.
    page.template operator()<ControlAi2_CulturalEN>(
        {"ControlAi2_CulturalEN", {Area::Ai, Language::English, 2}, "gotoMainEN", "gotoMainAIEN"});
    page.template operator()<ControlPhu2_CulturalEN>({"ControlPhu2_CulturalEN",
                                                      {Area::Phu, Language::English, 2},
                                                      "gotoMainEN",
                                                      "gotoMainPhuEN"});
    // The calls run through page numbers 1, 2, 4, 3, 6, 5. A page's number comes from its row, so
    // it must not be worked out from the order of the calls.
    page.template operator()<Ai4_ActivityEN>(
        {"Ai4_ActivityEN", {Area::Ai, Language::English, 4}, "gotoMainEN", "gotoMainAIEN"});
    page.template operator()<Phu4_ActivityEN>(
        {"Phu4_ActivityEN", {Area::Phu, Language::English, 4}, "gotoMainEN", "gotoMainPhuEN"});
    page.template operator()<ControlAi3_TeskalEN>(
        {"ControlAi3_TeskalEN", {Area::Ai, Language::English, 3}, "gotoMainEN", "gotoMainAiEN"});
    page.template operator()<ControlPhu3_TeskalEN>(
        {"ControlPhu3_TeskalEN", {Area::Phu, Language::English, 3}, "gotoMainEN", "gotoMainPhuEN"});
    page.template operator()<Ai6_ReadyEN>(
        {"Ai6_ReadyEN", {Area::Ai, Language::English, 6}, "gotoMainEN", "gotoMainAIEN"});
    page.template operator()<Phu6_ReadyEN>(
        {"Phu6_ReadyEN", {Area::Phu, Language::English, 6}, "gotoMainEN", "gotoMainPhuEN"});
    page.template operator()<Ai5_ServiceEN>(
        {"Ai5_ServiceEN", {Area::Ai, Language::English, 5}, "gotoMainEN", "gotoMainAiEN"});
    page.template operator()<Phu5_ServiceEN>(
        {"Phu5_ServiceEN", {Area::Phu, Language::English, 5}, "gotoMainEN", "gotoMainPhuEN"});
}

}  // namespace pages::content
