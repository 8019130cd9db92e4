/*
 * Loads scenes with broken bindings, links or files and checks that each fault stays contained:
 * what was done before it keeps its effect, and other controls or the running scene go on working.
 * Each test makes its own session, loads a fixture through the host, taps controls found by name
 * and then looks at which elements are active or which scene is up.
 */
#include <gtest/gtest.h>

#include "devtools/driver.h"
#include "test_support.h"

using ui_test::control;
using ui_test::fixture;
using ui_test::makeSession;

namespace {

// Finds an element by position, counted from 0, so reordering controllers or fields in a fixture
// means changing the numbers in its test.
bool active(platform::qt::Session& s, std::size_t controller, std::size_t field,
            std::size_t element = 0) {
    return s.host().controllers().at(controller).fields.at(field)->elements.at(element)->active();
}

}  // namespace

TEST(FaultContainment, MissingElementEndsTheTapAndTheNextTapWorks) {
    auto s = makeSession();
    ASSERT_TRUE(s->host().load(fixture("MissingElement.qml")));
    // The gap is already reported by the load, before a tap runs into it.
    EXPECT_TRUE(s->host().bindingProblems().join('\n').contains("lgSetting.btclose is not bound"));

    // Shows the panel, then meets no btclose; then hides it, then meets no btclose.
    ASSERT_TRUE(s->tap(control(*s, "openLanguage")));
    // tap returns true although its operation breaks off midway, so the panel's state is what
    // shows how far it got.
    EXPECT_TRUE(active(*s, 0, 0));
    ASSERT_TRUE(s->tap(control(*s, "loseLanguage")));
    EXPECT_FALSE(active(*s, 0, 0));
    ASSERT_TRUE(s->tap(control(*s, "OpenVDO")));  // of the other controller
    EXPECT_TRUE(active(*s, 1, 0));
}

TEST(FaultContainment, ShortArrayKeepsWhatWasShownBeforeTheMissingElement) {
    auto s = makeSession();
    ASSERT_TRUE(s->host().load(fixture("ShortArray.qml")));
    EXPECT_TRUE(
        s->host().bindingProblems().join('\n').contains("has 2 elements; the class walks 3"));
    ASSERT_TRUE(s->tap(control(*s, "showAll")));
    // Elements 0 and 1 are turned on before the walk reaches index 2, which the fixture lacks, and
    // they must stay on.
    EXPECT_TRUE(active(*s, 0, 0, 0));
    EXPECT_TRUE(active(*s, 0, 0, 1));
}

TEST(FaultContainment, UnknownClassesAndOperationsAreReportedAndHarmless) {
    auto s = makeSession();
    ASSERT_TRUE(s->host().load(fixture("BadBindings.qml")));
    EXPECT_TRUE(s->host().bindingProblems().join('\n').contains("unknown class \"NoSuchClass\""));
    for (const char* harmless : {"closeLanguage",  // an operation lgSetting does not have
                                 "anything"}) {    // of a controller that could not be created
        platform::qt::TapControl* c = control(*s, harmless);
        ASSERT_NE(c, nullptr) << harmless;
        // The result is not checked; what counts is that the session survives to take the good tap
        // below.
        s->tap(c);
    }
    ASSERT_TRUE(s->tap(control(*s, "openLanguage")));  // and a good one still works
    EXPECT_TRUE(active(*s, 1, 0));
}

TEST(FaultContainment, ALinkToAnUnknownSceneKeepsTheSceneAndItsTaps) {
    auto s = makeSession();
    ASSERT_TRUE(s->host().load(fixture("UnknownScene.qml")));
    const int builds = s->host().builds();
    EXPECT_TRUE(s->tap(control(*s, "open")));
    // The name alone would not show a rebuild of the same scene; an unchanged build count does.
    EXPECT_EQ(s->host().builds(), builds);
    EXPECT_EQ(s->host().sceneName(), "UnknownScene");
    ASSERT_TRUE(s->tap(control(*s, "openLanguage")));
    EXPECT_TRUE(active(*s, 0, 0));
}

TEST(FaultContainment, ABrokenSceneFileKeepsTheRunningScene) {
    auto s = makeSession();
    // Opens a good scene first, so that the failed load has something to leave in place.
    ASSERT_TRUE(s->requestOpen("AiMainMy"));
    EXPECT_FALSE(s->host().load(fixture("does-not-exist.qml")));
    EXPECT_EQ(s->host().sceneName(), "AiMainMy");
}
