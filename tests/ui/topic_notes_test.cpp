#include <gtest/gtest.h>

#include <QQuickItem>
#include <map>

#include "devtools/wait.h"
#include "pages/contacts.h"
#include "platform/qt/copy_action.h"
#include "platform/qt/hand_off_action.h"
#include "platform/qt/listen_action.h"
#include "platform/qt/panel_action.h"
#include "platform/qt/scroll.h"
#include "standins/recorded_apps.h"
#include "standins/recorded_clipboard.h"
#include "standins/silent_speaker.h"
#include "test_support.h"

using platform::qt::CopyAction;
using platform::qt::HandOffAction;
using platform::qt::ListenAction;
using platform::qt::Session;
using platform::qt::TapControl;
using ui_test::accessible;
using ui_test::shownControls;

namespace {

QRectF rectOf(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Every shown control of the scene but the notes' own Copy controls, by its place in
// the scene's controls, with its rectangle on the window.
std::map<std::size_t, QRectF> controlRects(Session& s) {
    s.host().settle();
    std::map<std::size_t, QRectF> rects;
    const auto controls = s.host().controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // A note's own controls (its Copy and Close) come with it.
        const auto* close = ui_test::actionOf<platform::qt::PanelAction>(controls[i]);
        if (controls[i]->isVisible() && !ui_test::actionOf<CopyAction>(controls[i]) &&
            !(close && !close->shown()))
            rects[i] = rectOf(controls[i]);
    }
    return rects;
}

// The shown item under `root` whose text is `text`, or null.
QQuickItem* shownText(QQuickItem* root, const QString& text) {
    for (QQuickItem* item : ui_test::shownItems(root, "QQuickText")) {
        if (item->property("text").toString() == text) return item;
    }
    return nullptr;
}

// The card the note is drawn on: the nearest Rectangle around it.
QQuickItem* cardOf(QQuickItem* note) {
    QQuickItem* item = note;
    while (item && !item->inherits("QQuickRectangle")) item = item->parentItem();
    return item;
}

}  // namespace

// A note that the device has no app for a call or a map, or no voice, moves no control:
// it lies over the panel, clear of the topic's controls, says so in the page's language
// (and where voices are set up), and offers to copy what no app could take.
TEST(TopicNotes, ANoteMovesNoControlAndOffersToCopyWhatWasRefused) {
    struct Case {
        const char* page;
        int topic;
        const char* tap;  // "call", "find" or "listen"
        QString note;
        std::string copies;  // "" for no Copy control
    };
    const Case cases[] = {
        {"Ai1_NatureTh", 1, "call", "อุปกรณ์นี้ไม่มีแอปสำหรับโทรออก", "0-7328-5111"},
        {"Ai1_NatureEN", 1, "call", "This device has no app for calls.", "0-7328-5111"},
        {"Ai1_NatureMy", 1, "find", "Peranti ini tidak mempunyai aplikasi peta.",
         "Air Terjun Chaloemprakiat, Yala"},
        {"Phu5_ServiceTh", 1, "call", "อุปกรณ์นี้ไม่มีแอปสำหรับโทรออก", "073-709725"},
        {"Ai1_NatureEN", 0, "listen", "No English voice is installed on this device.", ""},
        {"Ai1_NatureMy", 0, "listen", "Tiada suara bahasa Melayu yang dipasang pada peranti ini.",
         ""},
        {"Ai1_NatureTh", 0, "listen", "อุปกรณ์นี้ไม่มีเสียงอ่านภาษาไทย", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.tap);
        auto s = ui_test::openTopic(c.page, c.topic);
        dynamic_cast<standins::SilentSpeaker&>(s->speaker()).setVoices({});
        TapControl* tapped = nullptr;
        const QString tap = c.tap;
        if (tap == "listen") {
            tapped = ui_test::shownListen(*s);
        } else {
            for (TapControl* h : shownControls<HandOffAction>(*s)) {
                const QString url = ui_test::actionOf<HandOffAction>(h)->url();
                if (url.startsWith(tap == "call" ? "tel:" : "geo:")) {
                    tapped = h;
                    break;
                }
            }
        }
        ASSERT_NE(tapped, nullptr);
        // Where the visitor taps it: scrolled into view, as a tap does first (twice, so
        // that the tap's own scrolling has nothing left to round).
        for (int i = 0; i < 2; ++i) {
            s->host().settle();
            platform::qt::scrollIntoView(tapped);
        }
        const auto before = controlRects(*s);
        ASSERT_TRUE(s->tap(tapped));
        devtools::waitSeconds(*s, 0);
        EXPECT_EQ(controlRects(*s), before) << "a control moved";

        QQuickItem* root = s->window().contentItem();
        QQuickItem* note = shownText(root, c.note);
        ASSERT_NE(note, nullptr) << "the note is shown";
        const QRectF card = rectOf(cardOf(note));
        EXPECT_TRUE(QRectF(QPointF(0, 0), s->window().size()).contains(card));
        for (const auto& [index, rect] : before)
            EXPECT_FALSE(rect.intersects(card)) << "the note lies over control " << index;
        if (tap == "listen") {
            EXPECT_FALSE(ui_test::listening(tapped)->speaking());
        }

        const auto copies = shownControls<CopyAction>(*s);
        ASSERT_EQ(copies.size(), c.copies.empty() ? 0u : 1u);
        if (c.copies.empty()) continue;
        EXPECT_TRUE(card.contains(rectOf(copies[0])));
        ASSERT_TRUE(s->tap(copies[0]));
        EXPECT_EQ(dynamic_cast<standins::RecordedClipboard&>(s->clipboard()).copied,
                  std::vector<std::string>{c.copies});
        EXPECT_EQ(controlRects(*s), before) << "a control moved";
    }
}

// While a topic is read aloud a Stop stays on the window wherever the topic is
// scrolled, and stops the reading; where there is no voice none is ever shown.
TEST(TopicNotes, WhileReadingAStopStaysInView) {
    for (const char* page : {"Ai5_ServiceEN", "Phu1_NatureMy", "Ai2_CulturalTh"}) {
        SCOPED_TRACE(page);
        auto s = ui_test::openTopic(page, 1);
        TapControl* listen = ui_test::shownListen(*s);
        ASSERT_TRUE(s->tap(listen));
        ASSERT_TRUE(ui_test::listening(listen)->speaking());
        // To the topic's end, where its last controls are.
        QQuickItem* list = listen->parentItem();
        while (list && !list->inherits("QQuickFlickable")) list = list->parentItem();
        ASSERT_NE(list, nullptr);
        list->setProperty("contentY",
                          std::max(0.0, list->property("contentHeight").toReal() - list->height()));
        s->host().settle();
        const QRectF window(QPointF(0, 0), s->window().size());
        TapControl* stop = nullptr;
        for (TapControl* c : shownControls<ListenAction>(*s)) {
            if (window.contains(rectOf(c)) &&
                listen->mapRectToScene(listen->boundingRect()).intersects(rectOf(list)) == false)
                stop = c;
        }
        ASSERT_NE(stop, nullptr) << "no Stop on the window once scrolled";
        EXPECT_EQ(accessible(stop, "name"), accessible(listen, "name"));
        // Nothing laid over the end of the topic: its last control clears the player.
        for (TapControl* c : shownControls<HandOffAction>(*s))
            EXPECT_FALSE(rectOf(c).intersects(rectOf(stop->parentItem())));
        ASSERT_TRUE(s->tap(stop));
        EXPECT_FALSE(ui_test::listening(listen)->speaking());
        EXPECT_FALSE(stop->isVisible());
    }
}
