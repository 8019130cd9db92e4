/*
 * Gathers the Thai page classes and hands them one by one to a callable. Each call passes the
 * class as a template argument and, as the row, its name, its place by area, language and page
 * number, and two return names. The caller thus gets the type and its data together and needs no
 * list of its own. A new Thai page needs both an include and a call here.
 */
#pragma once

#include "pages/content/th/ai1_nature_th.h"
#include "pages/content/th/ai2_cultural_th.h"
#include "pages/content/th/ai3_important_events_th.h"
#include "pages/content/th/ai4_activity_th.h"
#include "pages/content/th/ai5_service_th.h"
#include "pages/content/th/ai6_preparation_th.h"
#include "pages/content/th/phu1_nature_th.h"
#include "pages/content/th/phu2_cultural_th.h"
#include "pages/content/th/phu3_important_events_th.h"
#include "pages/content/th/phu4_activity_th.h"
#include "pages/content/th/phu5_service_th.h"
#include "pages/content/th/phu6_preparation_th.h"
#include "pages/page_row.h"

namespace pages::content {

// The Thai pages: calls `page` with each class, as its type and its row.
template <class Each>
void forEachThaiPage(Each&& page) {
    using shell::Area;
    using shell::Language;
    // The template keyword is required because the type of page is a template parameter. The
    // braces have no type of their own, so the callable has to declare its row parameter with a
    // concrete type.
    page.template operator()<ControlAi1_NatureTh>(
        {"ControlAi1_NatureTh", {Area::Ai, Language::Thai, 1}, "gotoMainTh", "gotoMainAiTh"});
    page.template operator()<ControlPhu1_NatureTH>(
        {"ControlPhu1_NatureTH", {Area::Phu, Language::Thai, 1}, "gotoMainTH", "gotoMainPhuTH"});
    // Return names differ in case between rows: Ai pages 1 and 3 use gotoMainAiTh, pages 2, 4 and
    // 6 gotoMainAITh. Copy them exactly and do not derive them from the area.
    page.template operator()<ControlAi2_CulturalTh>(
        {"ControlAi2_CulturalTh", {Area::Ai, Language::Thai, 2}, "gotoMainTh", "gotoMainAITh"});
    page.template operator()<ControlPhu2_CulturalTh>(
        {"ControlPhu2_CulturalTh", {Area::Phu, Language::Thai, 2}, "gotoMainTH", "gotoMainPhuTH"});
    // Calls run in the page order 1, 2, 4, 3, 6, 5, with Ai before Phu. Take the page number from
    // the row, not from the call count.
    page.template operator()<Ai4_ActivityTh>(
        {"Ai4_ActivityTh", {Area::Ai, Language::Thai, 4}, "gotoMainTh", "gotoMainAITh"});
    page.template operator()<Phu4_ActivityTh>(
        {"Phu4_ActivityTh", {Area::Phu, Language::Thai, 4}, "gotoMainTH", "gotoMainPhuTH"});
    page.template operator()<ControlAi3_TeskalTh>(
        {"ControlAi3_TeskalTh", {Area::Ai, Language::Thai, 3}, "gotoMainTh", "gotoMainAiTh"});
    page.template operator()<ControlPhu3_TeskalTh>(
        {"ControlPhu3_TeskalTh", {Area::Phu, Language::Thai, 3}, "gotoMainTH", "gotoMainPhuTH"});
    page.template operator()<Ai6_ReadyTh>(
        {"Ai6_ReadyTh", {Area::Ai, Language::Thai, 6}, "gotoMainTh", "gotoMainAITh"});
    page.template operator()<Phu6_ReadyTh>(
        {"Phu6_ReadyTh", {Area::Phu, Language::Thai, 6}, "gotoMainTH", "gotoMainPhuTH"});
    page.template operator()<Ai5_ServiceTh>(
        {"Ai5_ServiceTh", {Area::Ai, Language::Thai, 5}, "gotoMainEN", "gotoMainAiEN"});
    page.template operator()<Phu5_ServiceTh>(
        {"Phu5_ServiceTh", {Area::Phu, Language::Thai, 5}, "gotoMainEN", "gotoMainPhuEN"});
}

}  // namespace pages::content
