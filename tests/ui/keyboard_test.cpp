/*
 * Drives a fresh session in each test with key presses, taps and direct activation, then checks
 * where focus lands, which controls act and which scene is running. Steps that open or close an
 * overlay, or change scene, are mostly followed by settle, because focus moves only after the step
 * itself. Focus is looked up anew after such steps, while a pointer is kept only where a test must
 * recognise the same control later.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include "test_support.h"

using platform::qt::Overlay;
using platform::qt::Session;
using platform::qt::TapControl;
using ui_test::control;
using ui_test::makeSession;

namespace {

// Gives null both when nothing has focus and when the focused item is not a TapControl, so tests
// assert on it before they dereference it.
TapControl* focused(Session& s) {
    return qobject_cast<TapControl*>(s.window().activeFocusItem());
}

// Lets the focus moves that follow a step happen, as the event loop would.
using ui_test::settle;

std::unique_ptr<Session> mainMenu() {
    auto s = makeSession();
    s->requestOpen("Main_EN");
    settle(*s);
    return s;
}

}  // namespace

TEST(Keyboard, TabMarksFocusAndATapTakesTheMarkAway) {
    auto s = mainMenu();
    ASSERT_NE(focused(*s), nullptr) << "a new scene gives focus to its first control";
    EXPECT_FALSE(focused(*s)->focusVisible()) << "no mark before the keyboard is used";
    const QImage before = s->grab();

    s->pressKey(Qt::Key_Tab);
    ASSERT_NE(focused(*s), nullptr);
    EXPECT_TRUE(focused(*s)->focusVisible());
    EXPECT_NE(s->grab(), before) << "the focus mark shows on screen";

    // Kept before the taps, so that the last check reads the control that had the mark, wherever
    // focus has gone by then.
    TapControl* marked = focused(*s);
    s->tap(control(*s, "openLanguage"));
    s->tap(control(*s, "loseLanguage"));
    settle(*s);
    EXPECT_FALSE(marked->focusVisible());
}

TEST(Keyboard, AnOpenOverlayHoldsFocusAndWhatItCoversIsInert) {
    auto s = mainMenu();
    TapControl* opener = control(*s, "openLanguage");
    // Return acts on the focused control, so focus is put here first; this is also the control
    // that must get focus back after Escape.
    opener->forceActiveFocus();
    s->pressKey(Qt::Key_Return);
    settle(*s);
    Overlay* panel = s->focus().openOverlay();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(focused(*s), nullptr);
    EXPECT_TRUE(panel->isAncestorOf(focused(*s))) << "focus moves into the panel";

    // Keys 0, 3, 6 and 9 go backward and the other eight forward, so focus is tried against both
    // ends of the panel.
    for (int i = 0; i < 12; ++i) {
        s->pressKey(i % 3 ? Qt::Key_Tab : Qt::Key_Backtab);
        ASSERT_NE(focused(*s), nullptr);
        EXPECT_TRUE(panel->isAncestorOf(focused(*s))) << "after key " << i;
    }
    // The covered card is neither tappable nor pressed by a screen reader.
    TapControl* covered = control(*s, "goToAiMainEn");
    EXPECT_FALSE(covered->actionable());
    covered->activate();
    EXPECT_EQ(s->host().sceneName(), "Main_EN");

    s->pressKey(Qt::Key_Escape);
    settle(*s);
    EXPECT_EQ(s->focus().openOverlay(), nullptr);
    // This compares pointers, so closing the panel must leave the scene's controls in place and
    // not build them again.
    EXPECT_EQ(focused(*s), opener) << "focus goes back to the control that opened it";
    EXPECT_TRUE(covered->actionable());
}

TEST(Keyboard, HiddenControlsDoNothingByAnyPath) {
    auto s = mainMenu();
    TapControl* thai = control(*s, "Th");  // in the closed language panel
    ASSERT_NE(thai, nullptr);
    // Were the control visible, the unchanged scene name below would prove nothing about hidden
    // ones.
    ASSERT_FALSE(thai->isVisible());
    thai->activate();  // what a screen reader's press action calls
    EXPECT_EQ(s->host().sceneName(), "Main_EN");
}

TEST(Keyboard, UnderAPictureThePageDoesNotAct) {
    auto s = makeSession();
    s->requestOpen("Ai1_NatureEN");
    ASSERT_TRUE(s->tap(control(*s, "image1")));
    settle(*s);
    ASSERT_NE(s->focus().openOverlay(), nullptr);
    control(*s, "gotoMainEN")->activate();
    EXPECT_EQ(s->host().sceneName(), "Ai1_NatureEN");
    // Without a picture open, Escape on a page leads to its area menu; here the open picture must
    // use up the key, leaving the scene as it is.
    s->pressKey(Qt::Key_Escape);
    settle(*s);
    EXPECT_EQ(s->focus().openOverlay(), nullptr);
    EXPECT_EQ(s->host().sceneName(), "Ai1_NatureEN");
}

TEST(Keyboard, EscapeGoesBackButNeverLeavesTheMainMenu) {
    auto s = makeSession();
    s->requestOpen("Ai1_NatureTh");
    // One expected scene for each press: the page's area menu, then the main menu, then the main
    // menu again because the third press must change nothing.
    for (const char* scene : {"AiMainTh", "Main_TH", "Main_TH"}) {
        s->pressKey(Qt::Key_Escape);
        EXPECT_EQ(s->host().sceneName(), scene);
    }
}

TEST(Keyboard, FocusAndTheWindowTitleFollowIntoANewScene) {
    auto s = mainMenu();
    const QString menuTitle = s->window().title();
    s->tap(control(*s, "goToPhuMainEn"));
    settle(*s);
    ASSERT_EQ(s->host().sceneName(), "PhuMainEN");
    ASSERT_NE(focused(*s), nullptr);
    // A control left over from the old scene would pass the null check, so focus must also lie
    // under the new scene's root.
    EXPECT_TRUE(s->host().root()->isAncestorOf(focused(*s)));
    EXPECT_NE(s->window().title(), menuTitle);
    EXPECT_TRUE(s->window().title().startsWith("Phu Khao Thong"))
        << s->window().title().toStdString();

    s->requestOpen("Ai1_NatureTh");
    settle(*s);
    EXPECT_TRUE(s->window().title().startsWith(QStringLiteral("ธรรมชาติ")))
        << s->window().title().toStdString();
}

TEST(Keyboard, TabBringsTheFocusedControlIntoView) {
    auto s = makeSession();
    s->requestOpen("Ai1_NatureEN");
    settle(*s);
    const QRectF window(QPointF(0, 0), s->window().size());
    for (int i = 0; i < 25; ++i) {
        s->pressKey(Qt::Key_Tab);
        TapControl* c = focused(*s);
        ASSERT_NE(c, nullptr);
        // Only the centre has to be inside: in a window 640 high, a control at y 600 with height
        // 60 passes with its centre at 630, though its foot is at 660.
        const QPointF centre = c->mapToScene(QPointF(c->width() / 2, c->height() / 2));
        EXPECT_TRUE(window.contains(centre)) << "Tab " << i << ": " << c->operation().toStdString()
                                             << " at " << centre.x() << "," << centre.y();
    }
}
