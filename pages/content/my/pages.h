/*
 * Lists the twelve Malay pages in one place, so that a caller can run the same generic code over
 * all of them. Each class is passed as a template argument, together with a row holding its name,
 * its area, language and page number, and the names of its two returns. The includes make the
 * classes complete for a callable that creates them. A further page needs both its include and a
 * call here.
 */
#pragma once

#include "pages/content/my/ai1_nature_my.h"
#include "pages/content/my/ai2_cultural_my.h"
#include "pages/content/my/ai3_important_events_my.h"
#include "pages/content/my/ai4_activity_my.h"
#include "pages/content/my/ai5_service_my.h"
#include "pages/content/my/ai6_preparation_my.h"
#include "pages/content/my/phu1_nature_my.h"
#include "pages/content/my/phu2_cultural_my.h"
#include "pages/content/my/phu3_important_events_my.h"
#include "pages/content/my/phu4_activity_my.h"
#include "pages/content/my/phu5_service_my.h"
#include "pages/content/my/phu6_preparation_my.h"
#include "pages/page_row.h"

namespace pages::content {

// The Malay pages: calls `page` with each class, as its type and its row.
template <class Each>
void forEachMalayPage(Each&& page) {
    using shell::Area;
    using shell::Language;
    // The word template is required because page has a dependent type; without it the < would be
    // read as less-than. A braced list cannot deduce a template parameter, so the callable must
    // declare a concrete type for the row. page is called as an lvalue and not forwarded, so one
    // callable can gather state over all the calls.
    page.template operator()<ControlAi1_NatureMy>(
        {"ControlAi1_NatureMy", {Area::Ai, Language::Malay, 1}, "gotoMainMy", "gotoMainAiMy"});
    page.template operator()<ControlPhu1_NatureMy>(
        {"ControlPhu1_NatureMy", {Area::Phu, Language::Malay, 1}, "gotoMainMy", "gotoMainPhuMy"});
    // The last name has a capital AI here and on pages 4 and 6, but not on pages 1 and 3. As
    // strings these are two different names, so whatever resolves them must know both.
    page.template operator()<ControlAi2_CulturalMy>(
        {"ControlAi2_CulturalMy", {Area::Ai, Language::Malay, 2}, "gotoMainMy", "gotoMainAIMy"});
    page.template operator()<ControlPhu2_CulturalMy>(
        {"ControlPhu2_CulturalMy", {Area::Phu, Language::Malay, 2}, "gotoMainMy", "gotoMainPhuMy"});
    // The pages come in the order 1, 2, 4, 3, 6, 5, with Ai before Phu each time. Position
    // therefore does not give the page number: this is the fifth call, yet its row says 4.
    page.template operator()<Ai4_ActivityMy>(
        {"Ai4_ActivityMy", {Area::Ai, Language::Malay, 4}, "gotoMainMy", "gotoMainAIMy"});
    page.template operator()<Phu4_ActivityMy>(
        {"Phu4_ActivityMy", {Area::Phu, Language::Malay, 4}, "gotoMainMy", "gotoMainPhuMy"});
    page.template operator()<ControlAi3_TeskalMy>(
        {"ControlAi3_TeskalMy", {Area::Ai, Language::Malay, 3}, "gotoMainMy", "gotoMainAiMy"});
    page.template operator()<ControlPhu3_TeskalMy>(
        {"ControlPhu3_TeskalMy", {Area::Phu, Language::Malay, 3}, "gotoMainMy", "gotoMainPhuMy"});
    page.template operator()<Ai6_ReadyMy>(
        {"Ai6_ReadyMy", {Area::Ai, Language::Malay, 6}, "gotoMainMy", "gotoMainAIMy"});
    page.template operator()<Phu6_ReadyMy>(
        {"Phu6_ReadyMy", {Area::Phu, Language::Malay, 6}, "gotoMainMy", "gotoMainPhuMy"});
    // The language of a page has to be read from the row's Language value and not from the ending
    // of the return names, which here is EN on a Malay page.
    page.template operator()<Ai5_ServiceMy>(
        {"Ai5_ServiceMy", {Area::Ai, Language::Malay, 5}, "gotoMainEN", "gotoMainAiEN"});
    page.template operator()<Phu5_ServiceMy>(
        {"Phu5_ServiceMy", {Area::Phu, Language::Malay, 5}, "gotoMainEN", "gotoMainPhuEN"});
}

}  // namespace pages::content
