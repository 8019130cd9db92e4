#include <gtest/gtest.h>

#include "pages/contacts.h"
#include "standins/recorded_apps.h"
#include "test_support.h"

using platform::qt::HandOffAction;
using platform::qt::Session;
using platform::qt::TapControl;
using standins::RecordedApps;
using ui_test::accessible;
using ui_test::control;
using ui_test::openTopic;

namespace {

std::vector<TapControl*> shownHandOffs(Session& s) {
    return ui_test::shownControls<HandOffAction>(s);
}

std::vector<QString> namesOf(const std::vector<TapControl*>& controls) {
    std::vector<QString> names;
    for (TapControl* c : controls) names.push_back(accessible(c, "name"));
    return names;
}

RecordedApps& appsOf(Session& s) {
    return dynamic_cast<RecordedApps&>(s.externalApps());
}

}  // namespace

// A topic offers to call each telephone number its texts show, never a fax, and to
// find its place on a map where its texts name one, as they name it; named in the
// page's language.
TEST(HandOff, ATopicOffersItsNumbersAndItsPlaceInItsLanguage) {
    struct Case {
        const char* page;
        int topic;
        std::vector<QString> names;
    };
    const Case cases[] = {
        {"Ai1_NatureEN", 1, {"Call 0-7328-5111", "Find Chaloemprakiat Waterfall, Yala on a map"}},
        {"Ai1_NatureMy",
         1,
         {"Hubungi 0-7328-5111", "Cari Air Terjun Chaloemprakiat, Yala di peta"}},
        // The hot spring's texts give it no name: nothing a maps app could find.
        {"Ai1_NatureEN", 4, {"Call 0-7328-5111"}},
        // A service is not one place: numbers only, both of the office's; and a topic
        // whose texts give none has none.
        {"Phu5_ServiceEN", 0, {}},
        {"Phu5_ServiceEN", 1, {"Call 073-709725", "Call 073-709726"}},
        {"Phu5_ServiceTh", 1, {"โทร 073-709725", "โทร 073-709726"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        auto s = openTopic(c.page, c.topic);
        EXPECT_EQ(namesOf(shownHandOffs(*s)), c.names);
    }
}

TEST(HandOff, ATapHandsTheAddressOnOrSaysThereIsNoAppForIt) {
    struct Case {
        const char* page;
        QString name;  // the control's accessible name
        bool handled;  // whether the device has an app for it
        std::string url;
        QString note;  // shown and told where it has none
    };
    const Case cases[] = {
        {"Ai1_NatureEN", "Call 0-7328-5111", false, "tel:073285111",
         "This device has no app for calls."},
        {"Ai1_NatureEN", "Call 0-7328-5111", true, "tel:073285111", ""},
        {"Ai1_NatureTh", "ดูน้ำตกเฉลิมพระเกียรติ, ยะลาบนแผนที่", false,
         pages::mapSearchUrl("น้ำตกเฉลิมพระเกียรติ, ยะลา"), "อุปกรณ์นี้ไม่มีแอปแผนที่"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        auto s = openTopic(c.page, 1);
        appsOf(*s).handles = c.handled;
        TapControl* handOff = ui_test::control(*s, c.name, true);
        ASSERT_NE(handOff, nullptr);
        ASSERT_TRUE(s->tap(handOff));
        EXPECT_EQ(appsOf(*s).opened, std::vector<std::string>{c.url});
        EXPECT_EQ(ui_test::actionOf<HandOffAction>(handOff)->refused(), !c.handled);
        EXPECT_EQ(accessible(handOff, "description"), c.note);
        bool shown = false;
        for (QQuickItem* item : ui_test::shownItems(s->window().contentItem(), "QQuickText"))
            shown |= !c.note.isEmpty() && item->property("text").toString() == c.note;
        EXPECT_EQ(shown, !c.note.isEmpty());
    }
}

// A Malay page's place is this guide's own rendering: the maps app is asked for the
// English name of the same place, and where there is no maps app, the Copy control
// offers the Malay name the visitor reads.
TEST(HandOff, AMalayPlaceIsLookedUpByItsEnglishNameAndCopiedAsShown) {
    auto s = openTopic("Ai1_NatureMy", 1);
    appsOf(*s).handles = false;
    const auto controls = shownHandOffs(*s);
    ASSERT_EQ(controls.size(), 2u);
    ASSERT_TRUE(s->tap(controls[1]));
    EXPECT_EQ(appsOf(*s).opened,
              std::vector<std::string>{pages::mapSearchUrl("Chaloemprakiat Waterfall, Yala")});
    s->host().settle();
    std::vector<QString> copies;
    for (TapControl* copy : ui_test::shownControls<platform::qt::CopyAction>(*s))
        copies.push_back(ui_test::actionOf<platform::qt::CopyAction>(copy)->text());
    EXPECT_EQ(copies, std::vector<QString>{QStringLiteral("Air Terjun Chaloemprakiat, Yala")});
}
