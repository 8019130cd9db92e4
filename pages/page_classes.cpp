/*
 * Ties 36 page classes to their names and offers three uses of that one list: registering the
 * classes, finding a page table by class name, and visiting the tables in turn. forEachPage hands
 * each class to a callback as a typed null pointer, from which a templated lambda deduces the
 * class at compile time. A new page therefore needs its include and one line in the list, and all
 * three functions pick it up. The list holds no data of its own; the tables live in the page
 * classes.
 */
#include "pages/page_classes.h"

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

namespace pages {

namespace {

// Calls `each` with every page class: its type (as a null pointer) and its name.
template <class Each>
void forEachPage(Each&& each) {
    using namespace content;
    // The pointer carries nothing but the type and must not be dereferenced. The callback is
    // called as an lvalue on each line, so state that it captures by reference lasts through the
    // whole list.
    each(static_cast<ControlAi1_NatureEN*>(nullptr), "ControlAi1_NatureEN");
    each(static_cast<ControlAi1_NatureMy*>(nullptr), "ControlAi1_NatureMy");
    each(static_cast<ControlAi1_NatureTh*>(nullptr), "ControlAi1_NatureTh");
    each(static_cast<ControlPhu1_NatureEN*>(nullptr), "ControlPhu1_NatureEN");
    each(static_cast<ControlPhu1_NatureMy*>(nullptr), "ControlPhu1_NatureMy");
    // The name is typed separately from the type, and the compiler does not compare them. Case
    // counts: this class ends in "TH", while the Thai classes around it end in "Th".
    each(static_cast<ControlPhu1_NatureTH*>(nullptr), "ControlPhu1_NatureTH");
    each(static_cast<ControlAi2_CulturalEN*>(nullptr), "ControlAi2_CulturalEN");
    each(static_cast<ControlAi2_CulturalMy*>(nullptr), "ControlAi2_CulturalMy");
    each(static_cast<ControlAi2_CulturalTh*>(nullptr), "ControlAi2_CulturalTh");
    each(static_cast<ControlPhu2_CulturalEN*>(nullptr), "ControlPhu2_CulturalEN");
    each(static_cast<ControlPhu2_CulturalMy*>(nullptr), "ControlPhu2_CulturalMy");
    each(static_cast<ControlPhu2_CulturalTh*>(nullptr), "ControlPhu2_CulturalTh");
    // Visits follow the order of these lines, not the digits in the names: the classes with 4 come
    // before those with 3.
    each(static_cast<Ai4_ActivityEN*>(nullptr), "Ai4_ActivityEN");
    each(static_cast<Ai4_ActivityMy*>(nullptr), "Ai4_ActivityMy");
    each(static_cast<Ai4_ActivityTh*>(nullptr), "Ai4_ActivityTh");
    each(static_cast<Phu4_ActivityEN*>(nullptr), "Phu4_ActivityEN");
    each(static_cast<Phu4_ActivityMy*>(nullptr), "Phu4_ActivityMy");
    each(static_cast<Phu4_ActivityTh*>(nullptr), "Phu4_ActivityTh");
    each(static_cast<ControlAi3_TeskalEN*>(nullptr), "ControlAi3_TeskalEN");
    each(static_cast<ControlAi3_TeskalMy*>(nullptr), "ControlAi3_TeskalMy");
    each(static_cast<ControlAi3_TeskalTh*>(nullptr), "ControlAi3_TeskalTh");
    each(static_cast<ControlPhu3_TeskalEN*>(nullptr), "ControlPhu3_TeskalEN");
    each(static_cast<ControlPhu3_TeskalMy*>(nullptr), "ControlPhu3_TeskalMy");
    each(static_cast<ControlPhu3_TeskalTh*>(nullptr), "ControlPhu3_TeskalTh");
    each(static_cast<Ai6_ReadyEN*>(nullptr), "Ai6_ReadyEN");
    each(static_cast<Ai6_ReadyMy*>(nullptr), "Ai6_ReadyMy");
    each(static_cast<Ai6_ReadyTh*>(nullptr), "Ai6_ReadyTh");
    each(static_cast<Phu6_ReadyEN*>(nullptr), "Phu6_ReadyEN");
    each(static_cast<Phu6_ReadyMy*>(nullptr), "Phu6_ReadyMy");
    each(static_cast<Phu6_ReadyTh*>(nullptr), "Phu6_ReadyTh");
    // The class and its table must be complete at this point, which is why the page headers are
    // included rather than the classes being forward declared.
    each(static_cast<Ai5_ServiceEN*>(nullptr), "Ai5_ServiceEN");
    each(static_cast<Ai5_ServiceMy*>(nullptr), "Ai5_ServiceMy");
    each(static_cast<Ai5_ServiceTh*>(nullptr), "Ai5_ServiceTh");
    each(static_cast<Phu5_ServiceEN*>(nullptr), "Phu5_ServiceEN");
    each(static_cast<Phu5_ServiceMy*>(nullptr), "Phu5_ServiceMy");
    each(static_cast<Phu5_ServiceTh*>(nullptr), "Phu5_ServiceTh");
}

}  // namespace

void registerPageClasses(platform::ClassRegistry& registry) {
    // C is deduced from the pointer type, so registerPage is instantiated once for each listed
    // class, with the string beside it as its name.
    forEachPage([&]<class C>(C*, const char* name) { registerPage<C>(registry, name); });
}

// Compares the given name with each listed name and returns the address of the matching table.
// "Phu6_ReadyMy" gives the table whose scene is "Phu6_preparationMy"; an empty or unknown name
// gives null, so callers must check the result.
const Page* pageOf(std::string_view className) {
    const Page* found = nullptr;
    forEachPage([&]<class C>(C*, const char* name) {
        // The walk has no early exit, so if a name were listed twice the later entry would win.
        // The address stays valid for the whole run because kPage is a static member.
        if (className == name) found = &C::kPage;
    });
    return found;
}

// Passes each class name and its table to the callback, in list order. An empty std::function
// throws std::bad_function_call at the first page, and an exception from the callback ends the
// walk there.
void forEachPageTable(const std::function<void(std::string_view, const Page&)>& each) {
    // The table goes out by reference to the static kPage, so a callback may keep its address
    // after the walk ends.
    forEachPage([&]<class C>(C*, const char* name) { each(name, C::kPage); });
}

}  // namespace pages
