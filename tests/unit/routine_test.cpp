/*
 * Checks how a coroutine routine behaves when it throws and which dispatcher it stays tied to. A
 * hook run by the harness's dispatcher starts the routine, the routine suspends on a wait, and the
 * harness's virtual clock later resumes it. Faults end up as text in the harness's diagnostics,
 * prefixed by the step that was running at the time.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "fakes.h"
#include "platform/routine.h"
#include "platform/view.h"

using testing_support::Harness;

namespace {

// A routine that fails at a chosen point: before its first wait or after it.
struct Failing {
    bool failBeforeWait;
    int stepsDone = 0;
    platform::Routine routine;

    platform::Routine run(platform::Step) {
        // Thrown inside a coroutine body, so it does not unwind into the hook that called run():
        // the hook carries on and still stores the routine.
        if (failBeforeWait) throw platform::SceneDataFault("element 2 is not bound");
        ++stepsDone;
        co_await platform::wait_seconds(1.0);
        ++stepsDone;
        throw std::runtime_error("the second step failed");
    }
};

}  // namespace

TEST(Routine, AFaultEndsTheRoutineThereAndTheStepThatRanItReportsIt) {
    const struct {
        bool failBeforeWait;
        int stepsDone;
        const char* diagnostic;
    } cases[] = {
        {true, 0, "hook.start: scene data fault: element 2 is not bound"},
        {false, 2, "timed step: the second step failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diagnostic);
        Harness h;
        Failing failing{c.failBeforeWait, 0, {}};
        bool hookWentOn = false;
        EXPECT_TRUE(h.dispatcher.run("hook.start", [&](platform::Step step) {
            failing.routine = failing.run(step);
            hookWentOn = true;
        }));
        EXPECT_TRUE(hookWentOn) << "the hook that started the routine goes on";
        // Drains the clock up to time 10; the one-second wait falls due well within that, so the
        // second half of the routine runs here.
        while (h.clock.runNextDue(10.0)) {
        }
        EXPECT_EQ(failing.stepsDone, c.stepsDone);
        EXPECT_TRUE(failing.routine.finished());
        EXPECT_FALSE(failing.routine.waiting());
        // Fatal on purpose: the next line indexes element 0, which must exist.
        ASSERT_EQ(h.diagnostics.size(), 1u);
        EXPECT_EQ(h.diagnostics[0], c.diagnostic);
        EXPECT_TRUE(h.clock.idle());
    }
}

// A routine that waits, then asks for a scene through the step it was started in.
struct Opening {
    platform::Routine routine;
    platform::Routine run(platform::Step step) {
        co_await platform::wait_seconds(1.0);
        step.requestScene("Main_EN");
    }
};

TEST(Routine, WaitsAndAsksThroughTheDispatcherOfTheStepThatStartedIt) {
    Harness h;
    Harness other;
    Opening opening;
    // Started from inside another dispatcher's step: the routine keeps to its own.
    other.dispatcher.run("outer", [&] {
        h.dispatcher.run("hook.start",
                         [&](platform::Step step) { opening.routine = opening.run(step); });
    });
    EXPECT_TRUE(other.clock.idle());
    EXPECT_FALSE(h.clock.idle());
    // Resuming h's clock inside a step of the other dispatcher shows that the scene request still
    // lands in h.
    other.dispatcher.run("elsewhere", [&] { EXPECT_TRUE(h.clock.runNextDue(1.0)); });
    EXPECT_TRUE(opening.routine.finished());
    EXPECT_FALSE(other.dispatcher.sceneRequested());
    EXPECT_EQ(h.dispatcher.takeRequestedScene(), std::optional<std::string>("Main_EN"));
}
