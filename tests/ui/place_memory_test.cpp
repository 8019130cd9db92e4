#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <memory>

#include "app/fonts.h"
#include "app/scene_directory.h"
#include "classes/guide_classes.h"
#include "pages/page_classes.h"
#include "platform/qt/scroll.h"
#include "platform/qt/session.h"
#include "platform/qt/tap_control.h"
#include "test_support.h"

// Coming back to a scene (a page reopened from its topic, an area menu from its page)
// finds it scrolled as it was left, focus on the control the visitor went on from;
// going on to a scene afresh starts at its top. By pointer and by keyboard alike.

namespace {

using platform::qt::Session;
using platform::qt::TapControl;

using ui_test::settle;

TapControl* focused(Session& s) {
    return qobject_cast<TapControl*>(s.window().activeFocusItem());
}

// The running scene's first Flickable in tree order: a page's topic list, a menu's body.
QQuickItem* firstList(QQuickItem* item) {
    if (item->inherits("QQuickFlickable")) return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = firstList(child)) return found;
    }
    return nullptr;
}

double scrolled(Session& s) {
    QQuickItem* list = firstList(s.host().root());
    return list ? list->property("contentY").toDouble() : -1;
}

// Tabs on until `target` has focus, as a keyboard user gets there; false if it never does.
bool tabTo(Session& s, TapControl* target) {
    for (int i = 0; i < 80 && focused(s) != target; ++i) {
        s.pressKey(Qt::Key_Tab);
        settle(s);
    }
    return focused(s) == target;
}

// Goes on from `control`: Tab to it and Return, or scroll to it and tap it. Answers how
// far the list was scrolled as the visitor left it.
double goOn(Session& s, TapControl* control, bool keyboard) {
    EXPECT_NE(control, nullptr);
    if (control == nullptr) return -1;
    double at = -1;
    if (keyboard) {
        EXPECT_TRUE(tabTo(s, control)) << control->operation().toStdString();
        at = scrolled(s);
        s.pressKey(Qt::Key_Return);
    } else {
        platform::qt::scrollIntoView(control);
        at = scrolled(s);
        EXPECT_TRUE(s.tap(control)) << control->operation().toStdString();
    }
    settle(s);
    return at;
}

}  // namespace

TEST(PlaceMemory, BackFromATopicTheListIsWhereItWasWithFocusOnTheTopic) {
    for (const bool keyboard : {false, true}) {
        SCOPED_TRACE(keyboard ? "keyboard" : "pointer");
        ui_test::SizedSession small(QSize(320, 568), 2.0);
        Session& s = *small.session;
        ASSERT_TRUE(s.requestOpen("Ai1_NatureEN"));
        settle(s);
        const QVariantList topics = s.host().controllers().front().declaration->textOperations();
        const QString last = topics.back().toMap().value("operation").toString();
        const double before = goOn(s, ui_test::control(s, last, true), keyboard);
        ASSERT_EQ(ui_test::control(s, last, true), nullptr) << "the topic did not open";
        ASSERT_GT(before, 0) << "the last topic's card was in view without scrolling";

        // Back by the band's "All topics" with the pointer, by Escape with the keyboard.
        if (keyboard) {
            s.pressKey(Qt::Key_Escape);
        } else {
            ASSERT_TRUE(s.tap(ui_test::control(s, "open", true)));
        }
        settle(s);
        EXPECT_EQ(s.host().sceneName(), "Ai1_NatureEN");
        EXPECT_EQ(s.host().builds(), 2);
        EXPECT_DOUBLE_EQ(scrolled(s), before);
        ASSERT_NE(focused(s), nullptr);
        EXPECT_EQ(focused(s)->operation(), last);
        EXPECT_EQ(focused(s)->focusVisible(), keyboard) << "the focus mark is the keyboard's";

        // Going on to another topic and back again keeps to it too.
        const QString first = topics.front().toMap().value("operation").toString();
        goOn(s, ui_test::control(s, first, true), keyboard);
        s.pressKey(Qt::Key_Escape);
        settle(s);
        ASSERT_NE(focused(s), nullptr);
        EXPECT_EQ(focused(s)->operation(), first);
    }
}

TEST(PlaceMemory, BackFromAPageTheAreaMenuIsWhereItWasWithFocusOnTheCategory) {
    for (const bool keyboard : {false, true}) {
        SCOPED_TRACE(keyboard ? "keyboard" : "pointer");
        ui_test::SizedSession small(QSize(320, 568), 2.0);
        Session& s = *small.session;
        ASSERT_TRUE(s.requestOpen("Main_EN"));
        settle(s);
        ASSERT_TRUE(s.tap(ui_test::control(s, "goToAiMainEn", true)));
        settle(s);
        ASSERT_EQ(s.host().sceneName(), "AiMainEN");
        ASSERT_EQ(scrolled(s), 0);

        const double before = goOn(s, ui_test::control(s, "goto12", true), keyboard);
        ASSERT_GT(before, 0) << "the last category was in view without scrolling";
        ASSERT_EQ(s.host().sceneName(), "Ai6_preparationEN");
        // Back by the page's area return with the pointer, by Escape with the keyboard.
        if (keyboard) {
            s.pressKey(Qt::Key_Escape);
        } else {
            const QString areaReturn = QString::fromStdString(std::string(
                pages::pageOf(s.host().controllers().front().cls->name)->areaMenu.operation));
            ASSERT_TRUE(s.tap(ui_test::control(s, areaReturn, true)));
        }
        settle(s);
        ASSERT_EQ(s.host().sceneName(), "AiMainEN");
        EXPECT_DOUBLE_EQ(scrolled(s), before);
        ASSERT_NE(focused(s), nullptr);
        EXPECT_EQ(focused(s)->operation(), "goto12");
        EXPECT_EQ(focused(s)->focusVisible(), keyboard);

        // On to the main menu and into the area afresh: it starts at its top.
        s.pressKey(Qt::Key_Escape);
        settle(s);
        ASSERT_EQ(s.host().sceneName(), "Main_EN");
        ASSERT_TRUE(s.tap(ui_test::control(s, "goToAiMainEn", true)));
        settle(s);
        ASSERT_EQ(s.host().sceneName(), "AiMainEN");
        EXPECT_EQ(scrolled(s), 0);
        ASSERT_NE(focused(s), nullptr);
        EXPECT_NE(focused(s)->operation(), "goto12");
    }
}
