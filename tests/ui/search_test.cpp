#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QQuickItem>

#include "app/topic_link_qml.h"
#include "devtools/search_shots.h"
#include "pages/search_index.h"
#include "pages/search_words.h"
#include "platform/qt/clear_field_action.h"
#include "platform/qt/copy_action.h"
#include "platform/qt/hand_off_action.h"
#include "platform/qt/panel_action.h"
#include "platform/qt/qt_word_breaker.h"
#include "platform/qt/tap_control.h"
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
    for (const auto& hit : thaiIndex().search(language, query).hits)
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
    return ui_test::shownControls<app::TopicLinkAction>(s);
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
        const char* topic;
        const char* fieldName;
    };
    const Case cases[] = {
        {"Main_EN", "waterfall", "Chaloemprakiat Waterfall", "Ai1_NatureEN", "Chaloemprakiat2",
         "Search"},
        // From an area menu, its area's topics first.
        {"PhuMainMy", "air terjun", "Air Terjun Loji Janakuasa", "Phu1_NatureMy", "water2", "Cari"},
        {"Main_TH", "น้ำตก", "น้ำตกเฉลิมพระเกียรติ", "Ai1_NatureTh", "Chaloemprakiat2", "ค้นหา"},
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
        TapControl* topic = ui_test::control(*s, c.topic);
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

// Back on the page a result opened first closes what is open over it (the emergency
// panel), and only then returns to the results.
TEST(Search, BackClosesAPanelOverTheResultsPageBeforeReturning) {
    auto s = ui_test::makeSession();
    ASSERT_TRUE(s->requestOpen("Main_EN"));
    ASSERT_TRUE(typeSearchFor(*s, "hot spring"));
    ASSERT_TRUE(s->tap(shownResults(*s).front()));
    ASSERT_EQ(s->host().sceneName(), "Ai1_NatureEN");
    QQuickItem* emergency = s->host().root()->findChild<QQuickItem*>("emergencyPanel");
    ASSERT_NE(emergency, nullptr);
    ASSERT_TRUE(s->tap(showPanelControl(*s, "emergencyPanel")));
    ASSERT_TRUE(emergency->isVisible());
    s->pressKey(Qt::Key_Escape);
    EXPECT_EQ(s->host().sceneName(), "Ai1_NatureEN");
    EXPECT_FALSE(emergency->isVisible());
    s->pressKey(Qt::Key_Escape);
    EXPECT_EQ(s->host().sceneName(), "Main_EN");
    EXPECT_EQ(field(*s)->property("text").toString(), "hot spring");
}

namespace {

// What a Thai query finds on Qt's word boundaries: emergency kinds, then captions
// ("@EN" after those of another language), and the correction.
std::string foundIn(const char* language, const char* query, const char* area = "") {
    const pages::SearchResults results = thaiIndex().search(language, query, area);
    std::string out;
    for (const auto* number : results.emergencies) {
        out += "[" +
               std::string(number->kind == "office" ? "office:" + std::string(number->area)
                                                    : std::string(number->kind)) +
               "] ";
    }
    for (const auto& hit : results.hits) {
        out += std::string(hit.page->page->topics[hit.topic].caption);
        if (hit.page->language != language) out += "@" + std::string(hit.page->language);
        out += " ";
    }
    if (!results.correction.empty()) out += "(" + results.correction + ")";
    return out;
}

}  // namespace

// Thai as a visitor types it, on Qt's word boundaries: a traveller's words, typos on
// the letters (tone marks folded), the emergency numbers, the other languages, the
// order, and what finds nothing. Thai has no word forms to stem.
TEST(Search, ThaiInTheVisitorsOwnWords) {
    struct Case {
        const char* query;
        const char* area;
        const char* expected;
    };
    const Case cases[] = {
        // A traveller's words: a hotel, a meal, money, a toilet.
        {"โรงแรม", "", "ที่พัก ที่พัก "},
        {"กินข้าว", "", "ร้านอาหาร ร้านอาหาร "},
        {"เงิน", "", "บริการอื่นๆ บริการอื่นๆ "},
        {"ส้วม", "", "จุดชมทะเลหมอกภูศาลา เดินไปภูศาลา "},
        // Typos: a letter wrong, a tone mark wrong; the text's own spelling said.
        {"น้ำตกละอองรุ่ง", "", "น้ำตกละอองรุ้ง (น้ำตกละอองรุ้ง)"},
        {"ทะเลหมอด", "",
         "ทะเลหมอกอัยเยอร์เวง จุดชมทะเลหมอกฆูนุงซีลีปัต ทะเลหมอกยามเช้า จุดชมทะเลหมอกภูศาลา "
         "ชมทะเลหมอก สะพานแขวนไม้ ที่พัก ผาสน เดินขึ้นผาสน (ทะเลหมอก)"},
        // The emergency numbers, first.
        {"ตำรวจ", "", "[touristPolice] [police] ป่าฮาลาบาลา บริการอื่นๆ บริการอื่นๆ "},
        {"รถพยาบาล", "", "[medical] "},
        {"1669", "", "[medical] "},
        {"ดับเพลิง", "", "[fire] "},
        {"709725", "", "[office:phu] [office:phu] ฟาร์มตัวอย่าง ที่พัก ร้านอาหาร บริการอื่นๆ "},
        // Another language.
        {"waterfall", "",
         "Chaloemprakiat Waterfall@EN Laong Rung Waterfall@EN Power Plant Waterfall@EN "},
        {"kopi", "", "Kopi Tradisional Aiyer Weng@My Restoran@My "},
        // The topic named for the word first, from either menu; the area's first.
        {"นกเงือก", "", "ดูนกเงือก ดูนก ป่าฮาลาบาลา "},
        {"นกเงือก", "phu", "ดูนกเงือก ป่าฮาลาบาลา ดูนก "},
        // Nothing.
        {"หิมะ", "", ""},
        {"สกี", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(foundIn("Th", c.query, c.area), c.expected) << c.query;
}

// Each Thai traveller's word leads to a Thai topic.
TEST(Search, EveryThaiTravellersWordFindsATopic) {
    for (const pages::VisitorWord& word : pages::visitorWords()) {
        if (word.language != "Th") continue;
        const auto results = thaiIndex().search("Th", word.words);
        ASSERT_FALSE(results.hits.empty()) << word.words;
        EXPECT_EQ(results.hits.front().page->language, "Th") << word.words;
        EXPECT_TRUE(results.correction.empty()) << word.words;
    }
}

namespace {

bool showsText(Session& s, const QString& text) {
    for (QQuickItem* item : ui_test::shownItems(s.host().root(), "QQuickText")) {
        if (item->property("text").toString() == text) return true;
    }
    return false;
}

TapControl* shownNamed(Session& s, const QString& name) {
    for (TapControl* c : s.host().controls()) {
        if (c->isVisible() && ui_test::accessible(c, "name") == name) return c;
    }
    return nullptr;
}

}  // namespace

// Above the results: the query as searched where a word was a typo, and a line before
// the topics of another language, which open in their own language; the emergency
// numbers a query names come first, with their Call.
TEST(Search, ThePanelSaysWhatWasSearched) {
    struct Case {
        const char* menu;
        const char* query;
        QString said;
        const char* firstPage;
    };
    const Case cases[] = {
        {"Main_EN", "resturant", "Showing results for “restaurant”", "Ai5_ServiceEN"},
        {"Main_My", "resturan", "Menunjukkan hasil untuk “restoran”", "Ai5_ServiceMy"},
        {"Main_TH", "น้ำตกละอองรุ่ง", QString::fromUtf8("แสดงผลการค้นหา “น้ำตกละอองรุ้ง”"),
         "Ai1_NatureTh"},
        {"Main_EN", "kopi", "Found in Bahasa Melayu", "Ai3_ImportantEventsMy"},
        {"AiMainMy", "waterfall", "Dijumpai dalam English", "Ai1_NatureEN"},
        {"PhuMainTh", "air terjun", QString::fromUtf8("พบใน Bahasa Melayu"), "Phu1_NatureMy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        auto s = ui_test::makeSession();
        ASSERT_TRUE(s->requestOpen(c.menu));
        ASSERT_TRUE(typeSearchFor(*s, c.query));
        EXPECT_TRUE(showsText(*s, c.said));
        const auto results = shownResults(*s);
        ASSERT_FALSE(results.empty());
        ASSERT_TRUE(s->tap(results.front()));
        EXPECT_EQ(s->host().sceneName(), c.firstPage);
    }
    auto s = ui_test::makeSession();
    ASSERT_TRUE(s->requestOpen("Main_EN"));
    ASSERT_TRUE(typeSearchFor(*s, "ambulance"));
    const auto calls = ui_test::shownControls<platform::qt::HandOffAction>(*s);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(ui_test::accessible(calls.front(), "name"), "Call 1669");
    EXPECT_TRUE(showsText(*s, "Medical emergency, ambulance"));
}

// The field's clear control, named for a screen reader in the menu's language, empties
// the field and the results and leaves the field its focus; it shows only while there
// is something to clear.
TEST(Search, TheClearControlEmptiesTheField) {
    const std::pair<const char*, QString> menus[] = {{"Main_EN", "Clear the search"},
                                                     {"Main_My", "Kosongkan carian"},
                                                     {"Main_TH", QString::fromUtf8("ล้างคำค้นหา")}};
    for (const auto& [menu, name] : menus) {
        SCOPED_TRACE(menu);
        auto s = ui_test::makeSession();
        ASSERT_TRUE(s->requestOpen(menu));
        ASSERT_TRUE(typeSearchFor(*s, "1155"));
        TapControl* clear = shownNamed(*s, name);
        ASSERT_NE(clear, nullptr);
        EXPECT_FALSE(ui_test::shownControls<platform::qt::HandOffAction>(*s).empty());
        ASSERT_TRUE(s->tap(clear));
        EXPECT_EQ(field(*s)->property("text").toString(), QString());
        EXPECT_TRUE(field(*s)->hasActiveFocus());
        EXPECT_TRUE(ui_test::shownControls<platform::qt::HandOffAction>(*s).empty());
        EXPECT_EQ(shownNamed(*s, name), nullptr);
    }
}

// A topic opened from a result has "‹ Results" where it has "‹ All topics" otherwise:
// a tap there returns to the results with the query, as the back key does.
TEST(Search, ResultsLeadsBackFromTheTopic) {
    const std::tuple<const char*, const char*, QString> menus[] = {
        {"Main_EN", "hot spring", "Results"},
        {"AiMainMy", "air panas", "Hasil carian"},
        {"PhuMainTh", "บ่อน้ำพุร้อน", QString::fromUtf8("ผลการค้นหา")}};
    for (const auto& [menu, query, name] : menus) {
        SCOPED_TRACE(menu);
        auto s = ui_test::makeSession();
        ASSERT_TRUE(s->requestOpen(menu));
        ASSERT_TRUE(typeSearchFor(*s, query));
        ASSERT_TRUE(s->tap(shownResults(*s).front()));
        TapControl* back = shownNamed(*s, name);
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(showsText(*s, "‹  " + name));
        ASSERT_TRUE(s->tap(back));
        EXPECT_EQ(s->host().sceneName(), menu);
        EXPECT_EQ(field(*s)->property("text").toString(), QString::fromUtf8(query));
        EXPECT_FALSE(shownResults(*s).empty());
    }
    // Opened from its own list, the topic has "All topics" as before.
    auto s = ui_test::openTopic("Ai1_NatureEN", 5);
    EXPECT_EQ(shownNamed(*s, "Results"), nullptr);
    EXPECT_NE(shownNamed(*s, "All topics"), nullptr);
}

// The field takes a hundred characters: what more is typed is refused, a note says so,
// and "Nothing found" repeats the query cut to about a line.
TEST(Search, ALongQueryIsRefusedPastTheLimit) {
    auto s = ui_test::makeSession();
    ASSERT_TRUE(s->requestOpen("Main_EN"));
    ASSERT_TRUE(typeSearchFor(*s, "q"));
    EXPECT_FALSE(showsText(*s, "A search holds at most 100 characters."));
    type(*s, QString(300, QChar('q')));
    EXPECT_EQ(field(*s)->property("text").toString().size(), 100);
    EXPECT_TRUE(showsText(*s, "A search holds at most 100 characters."));
    EXPECT_TRUE(showsText(*s, "Nothing found for “" + QString(29, QChar('q')) + "…”."));
}

// The hint lies whole in the field's box, clipped by nothing, at every size and in
// every language.
TEST(Search, TheHintIsWholeAtEverySize) {
    struct Size {
        QSize window;
        double textScale;
    };
    const Size sizes[] = {{{360, 640}, 1.0},
                          {{320, 568}, 2.0},
                          {{360, 640}, 1.3},
                          {{640, 360}, 1.0},
                          {{800, 1280}, 1.5}};
    for (const Size& size : sizes) {
        for (const char* menu : {"Main_EN", "Main_My", "Main_TH"}) {
            SCOPED_TRACE(std::string(menu) + " at " + std::to_string(size.window.width()) + "x" +
                         std::to_string(size.window.height()) + " x" +
                         std::to_string(size.textScale));
            ui_test::SizedSession sized(size.window, size.textScale);
            Session& s = *sized.session;
            ASSERT_TRUE(s.requestOpen(menu));
            ASSERT_TRUE(s.tap(showPanelControl(s, "searchPanel")));
            QQuickItem* input = field(s);
            ASSERT_NE(input, nullptr);
            QQuickItem* hint = nullptr;
            for (QQuickItem* text : ui_test::shownItems(s.host().root(), "QQuickText")) {
                if (text->parentItem() == input->parentItem() && text != input) hint = text;
            }
            ASSERT_NE(hint, nullptr);
            for (QQuickItem* up = hint->parentItem(); up != nullptr; up = up->parentItem()) {
                if (up == input->parentItem()->parentItem()) break;
                EXPECT_FALSE(up->clip()) << up->metaObject()->className();
            }
            const QRectF box = input->parentItem()->mapRectToScene(
                QRectF(0, 0, input->parentItem()->width(), input->parentItem()->height()));
            const QRectF drawn = hint->mapRectToScene(QRectF(0, 0, hint->width(), hint->height()));
            EXPECT_TRUE(box.contains(drawn)) << "hint " << drawn.height() << " in " << box.height();
            EXPECT_LE(hint->property("implicitHeight").toReal(), hint->height() + 0.5);
        }
    }
}

namespace {

// The shown item of that object name, in the scene's tree of items.
QQuickItem* named(QQuickItem* item, const char* name) {
    if (!item->isVisible()) return nullptr;
    if (item->objectName() == QLatin1String(name)) return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = named(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

// With large text on a small phone the panel's title takes two lines or more; as the
// results scroll on it folds to one line beside Close, giving the results the room,
// and comes back as they scroll back. The field stays.
TEST(Search, TheTitleFoldsAsTheResultsScrollOn) {
    ui_test::SizedSession sized(QSize(320, 568), 2.0);
    Session& s = *sized.session;
    for (const char* menu : {"Main_EN", "Main_My", "Main_TH"}) {
        SCOPED_TRACE(menu);
        ASSERT_TRUE(s.requestOpen(menu));
        ASSERT_TRUE(s.tap(showPanelControl(s, "searchPanel")));
        ASSERT_TRUE(typeSearchFor(s, "1"));
        QQuickItem* root = s.host().root();
        QQuickItem* head = named(root, "searchHead");
        QQuickItem* results = named(root, "searchResults");
        ASSERT_NE(head, nullptr);
        ASSERT_NE(results, nullptr);
        const double unfolded = head->height();
        const double reach = results->property("contentHeight").toReal() - results->height();
        ASSERT_GT(reach, 2 * 56) << "too few results to scroll";
        results->setProperty("contentY", 0.5 * reach);
        ui_test::settle(s);
        EXPECT_LE(head->height(), 56);
        EXPECT_LT(head->height(), unfolded);
        EXPECT_NE(field(s), nullptr);
        results->setProperty("contentY", 0.2 * reach);
        ui_test::settle(s);
        EXPECT_EQ(head->height(), unfolded);
    }
}
