/*
 * Drives the splash controller on a virtual clock, so its seven-second wait passes without real
 * time. The controller is created through the class registry and started inside a dispatcher step;
 * tests then advance the clock and look at the requested scene.
 */
#include <gtest/gtest.h>

#include "fakes.h"
#include "shell/shell_classes.h"

using testing_support::Harness;

namespace {

// Members are destroyed in reverse order, so the script goes first and its pending wait is
// cancelled while the harness's clock still exists.
struct Splash {
    Harness h;
    platform::ClassRegistry registry;
    std::unique_ptr<platform::Controller> script;

    Splash() {
        shell::registerShellClasses(registry);
        const platform::ClassInfo& cls = *registry.find("splashScript");
        script = cls.create();
        h.dispatcher.run("splashScript.start",
                         [&](platform::Step step) { cls.sceneStart(*script, step); });
    }
};

}  // namespace

TEST(Splash, OpensTheEnglishMainMenuAfterSevenSecondsExactlyOnce) {
    Splash s;
    EXPECT_FALSE(s.h.dispatcher.sceneRequested()) << "the start hook returns at once";
    EXPECT_FALSE(s.h.clock.runNextDue(6.999));
    EXPECT_FALSE(s.h.dispatcher.sceneRequested());
    // The limit is inclusive: a wait due at 7.0 runs at 7.0, though not at 6.999.
    EXPECT_TRUE(s.h.clock.runNextDue(7.0));
    EXPECT_EQ(s.h.dispatcher.takeRequestedScene(), "Main_EN");
    EXPECT_TRUE(s.h.clock.idle());
    EXPECT_FALSE(s.h.clock.runNextDue(1000.0));
    EXPECT_FALSE(s.h.dispatcher.sceneRequested());
    EXPECT_TRUE(s.h.diagnostics.empty());
}

TEST(Splash, EndingTheSceneCancelsTheWait) {
    Splash s;
    EXPECT_FALSE(s.h.clock.idle());
    s.script.reset();
    EXPECT_TRUE(s.h.clock.idle());
    EXPECT_FALSE(s.h.clock.runNextDue(1000.0));
    EXPECT_FALSE(s.h.dispatcher.sceneRequested());
}

TEST(VirtualClock, RunsWaitsInOrderOfTimeThenOfScheduling) {
    standins::VirtualClock clock;
    std::string order;
    clock.schedule(2.0, [&] { order += 'c'; });
    clock.schedule(1.0, [&] { order += 'a'; });
    const auto cancelled = clock.schedule(1.5, [&] { order += 'x'; });
    clock.schedule(1.0, [&] { order += 'b'; });
    clock.cancel(cancelled);
    while (clock.runNextDue(10.0)) {
    }
    EXPECT_EQ(order, "abc");
    // The clock stops at the last callback run, 2.0, not at the limit of 10.0.
    EXPECT_DOUBLE_EQ(clock.now(), 2.0);
}
