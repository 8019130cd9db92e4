#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QQuickItem>

#include "devtools/search_shots.h"
#include "pages/search_index.h"
#include "platform/qt/copy_action.h"
#include "platform/qt/hand_off_action.h"
#include "platform/qt/panel_action.h"
#include "platform/qt/qt_word_breaker.h"
#include "platform/qt/tap_control.h"
#include "platform/qt/topic_link_action.h"
#include "standins/recorded_apps.h"
#include "standins/recorded_clipboard.h"
#include "test_support.h"

using platform::qt::Session;
using platform::qt::TapControl;

namespace {

const pages::SearchIndex& thaiIndex() {
    static const platform::qt::QtWordBreaker breaker;
    static const pages::SearchIndex index(pages::guidePages(), breaker);
    return index;
}

std::vector<std::string> captions(const char* language, const char* query) {
    std::vector<std::string> out;
    for (const auto& hit : thaiIndex().search(language, query))
        out.emplace_back(hit.page->page->topics[hit.topic].caption);
    return out;
}

}  // namespace

// Thai on Qt's own word boundaries (libthai's dictionary): a word found where it
// starts a word of the text, not inside one; with or without its tone marks where the
// query has none, and only with them where it has any.
TEST(Search, ThaiWordsOnQtsBoundaries) {
    struct Case {
        const char* query;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> waterfalls = {"น้ำตกเฉลิมพระเกียรติ", "น้ำตกละอองรุ้ง",
                                                 "น้ำตกโรงไฟฟ้าเหมืองทอง"};
    const Case cases[] = {
        {"น้ำตก", waterfalls},
        {"นำตก", waterfalls},  // no tone mark typed
        {"นํ้าตก", waterfalls},  // sara am typed as its two parts
        {"น้ำต", waterfalls},   // a word typed to its middle
        // "ตก" (to fall) alone: not the end of "น้ำตก" (waterfall) nor of "ตะวันตก" (west),
        // each one word.
        {"ตก", {"ตกปลา", "เหมืองทองคำเก่า"}},
        // "ไม้" (wood) with its tone mark is not "ไม่" (not).
        {"ไม้",
         {"ล่องแพไม้ไผ่บ้านไอปาโจ", "สะพานแขวนไม้", "ล่องแก่งแม่น้ำปัตตานี", "จุดชมทะเลหมอกภูศาลา", "ต้นกระพง",
          "เดินขึ้นผาสน"}},
        {"ต้นไม้", {"ต้นไม้ยักษ์", "สวนสมุนไพร", "ต้นกระพง"}},
        // The text says บ่อน้ำพุร้อน: a phrase it does not hold is not found.
        {"บ่อน้ำร้อน", {}},
        {"บ่อน้ำพุร้อน", {"บ่อน้ำพุร้อน"}},
    };
    for (const Case& c : cases) EXPECT_EQ(captions("Th", c.query), c.expected) << c.query;
}

namespace {

QQuickItem* field(Session& s) {
    return devtools::searchField(s);
}

// Types into the search field as an input method commits text.
void type(Session& s, const QString& text) {
    QQuickItem* input = field(s);
    ASSERT_NE(input, nullptr);
    input->forceActiveFocus();
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(input, &commit);
    s.host().settle();
}

std::vector<TapControl*> shownResults(Session& s) {
    return ui_test::shownControls<platform::qt::TopicLinkAction>(s);
}

TapControl* showPanelControl(Session& s, const char* panel) {
    for (TapControl* c : s.host().controls()) {
        auto* show = ui_test::actionOf<platform::qt::PanelAction>(c);
        if (show && show->shown() && show->panel()->objectName() == panel && c->isVisible())
            return c;
    }
    return nullptr;
}

bool typeSearchFor(Session& s, const char* query) {
    return devtools::typeSearch(s, QString::fromUtf8(query));
}

}  // namespace

// From a menu: the panel's field, results after each key in the menu's language, a
// result opens its page and topic, and back returns to the results, query and all.
TEST(Search, AResultOpensItsTopicAndBackReturnsToTheResults) {
    struct Case {
        const char* menu;
        const char* query;
        const char* firstCaption;
        const char* page;
        const char* fieldName;
    };
    const Case cases[] = {
        {"Main_EN", "waterfall", "Chaloemprakiat Waterfall", "Ai1_NatureEN", "Search"},
        {"PhuMainMy", "air terjun", "Air Terjun Chaloemprakiat", "Ai1_NatureMy", "Cari"},
        {"Main_TH", "น้ำตก", "น้ำตกเฉลิมพระเกียรติ", "Ai1_NatureTh", "ค้นหา"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        auto s = ui_test::makeSession();
        ASSERT_TRUE(s->requestOpen(c.menu));
        QQuickItem* panel = s->host().root()->findChild<QQuickItem*>("searchPanel");
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->isVisible());
        ASSERT_TRUE(s->tap(showPanelControl(*s, "searchPanel")));
        EXPECT_TRUE(panel->isVisible());
        // Focus, and the on-screen keyboard, go to the field.
        EXPECT_TRUE(field(*s)->hasActiveFocus());
        EXPECT_EQ(ui_test::accessible(field(*s), "name"), QString::fromUtf8(c.fieldName));
        type(*s, QString::fromUtf8(c.query));
        const auto results = shownResults(*s);
        ASSERT_EQ(results.size(), 3u);
        EXPECT_EQ(ui_test::accessible(results.front(), "name"), QString::fromUtf8(c.firstCaption));

        ASSERT_TRUE(s->tap(results.front()));
        ASSERT_EQ(s->host().sceneName(), c.page);
        // The topic is open as its own control opens it: its return control shown, the
        // topic list hidden.
        TapControl* topic = ui_test::control(*s, "Chaloemprakiat2");
        ASSERT_NE(topic, nullptr);
        EXPECT_FALSE(topic->isVisible());

        s->pressKey(Qt::Key_Escape);
        ASSERT_EQ(s->host().sceneName(), c.menu);
        panel = s->host().root()->findChild<QQuickItem*>("searchPanel");
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(field(*s)->property("text").toString(), QString::fromUtf8(c.query));
        EXPECT_TRUE(field(*s)->hasActiveFocus());
        EXPECT_EQ(shownResults(*s).size(), 3u);
        // Back again closes the panel; the menu stays.
        s->pressKey(Qt::Key_Escape);
        EXPECT_EQ(s->host().sceneName(), c.menu);
        EXPECT_FALSE(panel->isVisible());
    }
}

// A query that finds nothing says so, and suggests the areas; nothing is listed.
TEST(Search, NoResultsSaysSoInThePanelsLanguage) {
    auto s = ui_test::makeSession();
    ASSERT_TRUE(s->requestOpen("AiMainTh"));
    ASSERT_TRUE(s->tap(showPanelControl(*s, "searchPanel")));
    type(*s, QStringLiteral("qqqq"));
    EXPECT_TRUE(shownResults(*s).empty());
    bool said = false;
    for (QQuickItem* text : ui_test::shownItems(s->host().root(), "QQuickText"))
        said |= text->property("text").toString() == QStringLiteral("ไม่พบผลการค้นหา “qqqq”");
    EXPECT_TRUE(said);
}

// The emergency panel, in each language: Thailand's four national numbers and the two
// offices' telephone numbers (their faxes left out), each called through the dialer
// and copied as shown.
TEST(Search, EmergencyPanelCallsAndCopiesEachNumber) {
    struct Case {
        const char* menu;
        QString firstCall;
    };
    const Case cases[] = {{"Main_EN", "Call 1155"},
                          {"AiMainMy", "Hubungi 1155"},
                          {"PhuMainTh", QString::fromUtf8("โทร 1155")}};
    const std::vector<std::string> urls = {"tel:1155",     "tel:1669",      "tel:191",
                                           "tel:199",      "tel:073285111", "tel:073709725",
                                           "tel:073709726"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        auto s = ui_test::makeSession();
        ASSERT_TRUE(s->requestOpen(c.menu));
        ASSERT_TRUE(s->tap(showPanelControl(*s, "emergencyPanel")));
        const auto calls = ui_test::shownControls<platform::qt::HandOffAction>(*s);
        const auto copies = ui_test::shownControls<platform::qt::CopyAction>(*s);
        ASSERT_EQ(calls.size(), urls.size());
        ASSERT_EQ(copies.size(), urls.size());
        EXPECT_EQ(ui_test::accessible(calls.front(), "name"), c.firstCall);
        auto& apps = dynamic_cast<standins::RecordedApps&>(s->externalApps());
        auto& clipboard = dynamic_cast<standins::RecordedClipboard&>(s->clipboard());
        for (std::size_t i = 0; i < urls.size(); ++i) {
            ASSERT_TRUE(s->tap(calls[i]));
            ASSERT_TRUE(s->tap(copies[i]));
        }
        EXPECT_EQ(apps.opened, urls);
        EXPECT_EQ(clipboard.copied,
                  (std::vector<std::string>{"1155", "1669", "191", "199", "0-7328-5111",
                                            "073-709725", "073-709726"}));
        // Back closes the panel, as it does the language panel.
        s->pressKey(Qt::Key_Escape);
        EXPECT_EQ(s->host().sceneName(), c.menu);
        EXPECT_TRUE(ui_test::shownControls<platform::qt::HandOffAction>(*s).empty());
    }
}

// The way back to the results holds only while the visitor stays on the page the
// result opened: from its area menu, back goes on as it always does.
TEST(Search, LeavingTheResultsPageEndsTheWayBack) {
    auto s = ui_test::makeSession();
    ASSERT_TRUE(s->requestOpen("Main_EN"));
    ASSERT_TRUE(typeSearchFor(*s, "hot spring"));
    ASSERT_TRUE(s->tap(shownResults(*s).front()));
    ASSERT_EQ(s->host().sceneName(), "Ai1_NatureEN");
    ASSERT_TRUE(s->tap(ui_test::control(*s, "gotoMainAiEN", true)));
    ASSERT_EQ(s->host().sceneName(), "AiMainEN");
    // The same page again, from its area menu: back goes to the area menu.
    ASSERT_TRUE(s->requestOpen("Ai1_NatureEN"));
    s->pressKey(Qt::Key_Escape);
    EXPECT_EQ(s->host().sceneName(), "AiMainEN");
    s->pressKey(Qt::Key_Escape);
    EXPECT_EQ(s->host().sceneName(), "Main_EN");
    QQuickItem* panel = s->host().root()->findChild<QQuickItem*>("searchPanel");
    EXPECT_FALSE(panel->isVisible());
}
