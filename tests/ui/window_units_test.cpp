// The window's input mode, back key and focus on a bare window: no scene, no engine.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include "platform/qt/back_key.h"
#include "platform/qt/input_mode.h"
#include "platform/qt/overlay.h"
#include "platform/qt/tap_control.h"
#include "platform/qt/window_focus.h"

using platform::qt::BackKey;
using platform::qt::BackKeys;
using platform::qt::InputMode;
using platform::qt::Overlay;
using platform::qt::TapControl;
using platform::qt::WindowFocus;

namespace {

// sendEvent delivers before it returns and leaves ownership here, so the event can live on the
// stack and a test can check the result on its next line. No release follows the press.
void press(QWindow& window, int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

void click(QWindow& window) {
    const QPointF at(10, 10);
    QMouseEvent event(QEvent::MouseButtonPress, at, at, window.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

}  // namespace

TEST(InputMode, TheKeyboardIsInUseFromAKeyUntilAPointerButNotForThePhonesBackKey) {
    QQuickWindow window;
    // As in a session: the back key takes Escape, and the input mode, installed after
    // it, still sees it first.
    BackKeys backKeys(window);
    // Declared after backKeys on purpose: the order of construction decides which of the two sees
    // a key first.
    InputMode mode(window);
    int changes = 0;
    QObject::connect(&mode, &InputMode::keyboardInUseChanged, [&] { ++changes; });

    press(window, Qt::Key_Back);
    EXPECT_FALSE(mode.keyboardInUse()) << "the phone's back key is not the keyboard";
    press(window, Qt::Key_Escape);
    EXPECT_TRUE(mode.keyboardInUse());
    press(window, Qt::Key_Tab);
    click(window);
    EXPECT_FALSE(mode.keyboardInUse());
    // Escape turns the mode on and the click turns it off, which makes two changes; the back key
    // and the Tab pressed while it is already on add none.
    EXPECT_EQ(changes, 2);
}

TEST(BackKeys, ThePhonesBackKeyLeavesWhereTheSceneSaysAndEscapeNever) {
    QQuickWindow window;
    BackKeys backKeys(window);
    int leaving = 0;
    QObject::connect(&backKeys, &BackKeys::leaveRequested, [&] { ++leaving; });

    // No scene has been set yet, so there is neither a target to tap nor leave to go.
    press(window, Qt::Key_Back);
    EXPECT_EQ(leaving, 0) << "a scene without a back key stays";

    TapControl target(window.contentItem());
    BackKey key;
    // The pointer is stored as a plain QObject*, so the variant's type does not depend on the
    // control's class.
    key.setTargets({QVariant::fromValue(static_cast<QObject*>(&target))});
    key.setLeaves(true);
    backKeys.setScene(&key);
    EXPECT_TRUE(backKeys.back()) << "a shown target is tapped";
    // Leaving is allowed by now, yet a shown target comes first and uses up the key.
    press(window, Qt::Key_Back);
    EXPECT_EQ(leaving, 0);

    target.setVisible(false);
    press(window, Qt::Key_Escape);
    EXPECT_EQ(leaving, 0) << "Escape never leaves the app";
    // With its only target hidden, back() reports that nothing was tapped and does not itself ask
    // to leave: the count is still 1 after the next key press.
    EXPECT_FALSE(backKeys.back());
    press(window, Qt::Key_Back);
    EXPECT_EQ(leaving, 1);

    key.setLeaves(false);
    press(window, Qt::Key_Back);
    EXPECT_EQ(leaving, 1);
}

TEST(WindowFocus, AnOverlayHoldsFocusAndGivesItBackToTheControlThatOpenedIt) {
    QQuickWindow window;
    window.resize(360, 640);
    window.show();
    WindowFocus focus(window);
    QQuickItem root(window.contentItem());
    TapControl first(&root);
    TapControl opener(&root);
    Overlay panel(&root);
    TapControl inside(&panel);
    for (QQuickItem* item : {static_cast<QQuickItem*>(&first), static_cast<QQuickItem*>(&opener),
                             static_cast<QQuickItem*>(&inside)})
        item->setSize(QSizeF(48, 48));
    // Hidden before sceneShown, so the scene starts with no open overlay and focus can go to
    // first.
    panel.setVisible(false);

    focus.sceneShown(&root);
    EXPECT_TRUE(first.hasActiveFocus()) << "a new scene takes focus on its first control";

    // Focus moves off first so that the check at the end can tell a return to the opener from a
    // fresh start on the first control.
    opener.forceActiveFocus();
    panel.setVisible(true);
    // The test plays the overlay's part: visibility changes first, then overlayChanged updates the
    // open overlay and what is enabled, and moveFocusForOverlay moves the focus as a separate
    // step.
    focus.overlayChanged();
    EXPECT_EQ(focus.openOverlay(), &panel);
    EXPECT_FALSE(first.isEnabled()) << "what the overlay covers is inert";
    EXPECT_FALSE(opener.isEnabled());
    EXPECT_TRUE(inside.isEnabled());
    focus.moveFocusForOverlay();
    EXPECT_TRUE(inside.hasActiveFocus());

    panel.setVisible(false);
    // On closing, the overlay just hidden is passed along; on opening, the call takes no argument.
    focus.overlayChanged(&panel);
    focus.moveFocusForOverlay();
    EXPECT_EQ(focus.openOverlay(), nullptr);
    EXPECT_TRUE(first.isEnabled());
    EXPECT_TRUE(opener.hasActiveFocus()) << "focus goes back to the control that opened it";

    // The items are declared after focus and so are destroyed before it; the scene is withdrawn
    // while they still exist.
    focus.sceneGone();
}

TEST(WindowFocus, AStepFromOneOverlayToAnotherKeepsWhatBothCoverInert) {
    QQuickWindow window;
    window.resize(360, 640);
    window.show();
    WindowFocus focus(window);
    QQuickItem root(window.contentItem());
    TapControl first(&root);
    Overlay one(&root);
    TapControl inOne(&one);
    Overlay two(&root);
    TapControl inTwo(&two);
    for (QQuickItem* item : {static_cast<QQuickItem*>(&first), static_cast<QQuickItem*>(&inOne),
                             static_cast<QQuickItem*>(&inTwo)})
        item->setSize(QSizeF(48, 48));
    one.setVisible(false);
    two.setVisible(false);
    focus.sceneShown(&root);
    one.setVisible(true);
    focus.overlayChanged();
    focus.moveFocusForOverlay();
    ASSERT_FALSE(first.isEnabled());

    int changes = 0;
    // Connected once first is already inert, so opening the first overlay is not counted. Enabling
    // it briefly between the two overlays would count 2, once on and once off.
    QObject::connect(&first, &QQuickItem::enabledChanged, [&] { ++changes; });
    // One step: the first hidden, then the other shown (told which was hidden, as an
    // overlay tells it).
    one.setVisible(false);
    // No moveFocusForOverlay call comes between this and the second overlay's opening: that call
    // ends the step, and ending it here would give the scene back too early.
    focus.overlayChanged(&one);
    two.setVisible(true);
    focus.overlayChanged();
    focus.moveFocusForOverlay();
    EXPECT_EQ(focus.openOverlay(), &two);
    EXPECT_FALSE(first.isEnabled());
    EXPECT_EQ(changes, 0) << "inert throughout the step";
    EXPECT_TRUE(inTwo.isEnabled());
    EXPECT_TRUE(inTwo.hasActiveFocus());

    // The last one closing gives the scene back once its step is over.
    two.setVisible(false);
    focus.overlayChanged(&two);
    focus.moveFocusForOverlay();
    EXPECT_EQ(focus.openOverlay(), nullptr);
    EXPECT_TRUE(first.isEnabled());
    focus.sceneGone();
}
