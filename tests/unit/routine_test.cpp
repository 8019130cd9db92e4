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

    platform::Routine run() {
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
        EXPECT_TRUE(h.dispatcher.run("hook.start", [&] {
            failing.routine = failing.run();
            hookWentOn = true;
        }));
        EXPECT_TRUE(hookWentOn) << "the hook that started the routine goes on";
        while (h.clock.runNextDue(10.0)) {
        }
        EXPECT_EQ(failing.stepsDone, c.stepsDone);
        EXPECT_TRUE(failing.routine.finished());
        EXPECT_FALSE(failing.routine.waiting());
        ASSERT_EQ(h.diagnostics.size(), 1u);
        EXPECT_EQ(h.diagnostics[0], c.diagnostic);
        EXPECT_TRUE(h.clock.idle());
    }
}

TEST(Routine, OnlyARunningStepHasADispatcher) {
    Harness h;
    EXPECT_THROW(platform::Dispatcher::current(), std::logic_error);
    platform::Dispatcher* seen = nullptr;
    h.dispatcher.run("outer", [&] {
        Harness inner;
        inner.dispatcher.run("inner", [] {});
        seen = &platform::Dispatcher::current();
    });
    EXPECT_EQ(seen, &h.dispatcher) << "a nested step restores the dispatcher before it";
    EXPECT_THROW(platform::Dispatcher::current(), std::logic_error);
}
