/*
 * Checks the splash scene's timed jump to a main menu, the choice of that menu from the system
 * languages, and the order in which the virtual clock runs waits. The fixture finds the script
 * through the class registry and runs its start hook under the dispatcher, so the wait is already
 * scheduled when a test body begins. Tests then move time with runNextDue and read the requested
 * scene from the dispatcher.
 */
#include <gtest/gtest.h>

#include "fakes.h"
#include "platform/system_languages.h"
#include "shell/shell_classes.h"
#include "shell/splash_script.h"

using testing_support::Harness;

namespace {

struct Splash {
    Harness h;
    platform::ClassRegistry registry;
    // Declared last so that it is destroyed first, while the harness clock that holds its wait
    // still exists.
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
    // The limit is inclusive: 6.999 runs nothing, 7.0 runs the wait.
    EXPECT_FALSE(s.h.clock.runNextDue(6.999));
    EXPECT_FALSE(s.h.dispatcher.sceneRequested());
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
    // One wait runs per call: a and b at 1.0 in scheduling order, then c at 2.0. The clock stays
    // at 2.0, not at the limit of 10.
    while (clock.runNextDue(10.0)) {
    }
    EXPECT_EQ(order, "abc");
    EXPECT_DOUBLE_EQ(clock.now(), 2.0);
}

// List order decides, so en-GB before th stays English. Letter case and an underscore don't
// matter, and a list without a match gives Main_EN.
TEST(Splash, OpensTheMainMenuInTheDevicesLanguageWhereTheGuideHasIt) {
    const struct {
        std::vector<std::string> languages;
        std::string_view menu;
    } cases[] = {
        {{}, "Main_EN"},
        {{"th-TH", "th"}, "Main_TH"},
        {{"ms-MY"}, "Main_My"},
        {{"ms"}, "Main_My"},
        {{"en-GB", "th"}, "Main_EN"},
        {{"fr-FR", "th-TH"}, "Main_TH"},  // the first language the guide has
        {{"fr-FR", "de"}, "Main_EN"},
        {{"TH_th"}, "Main_TH"},
        {{"tha"}, "Main_EN"},  // a three-letter code is another language
        {{"C"}, "Main_EN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shell::splashScript::mainMenuFor(c.languages), c.menu)
            << (c.languages.empty() ? std::string("none") : c.languages.front());
    }
}

TEST(Splash, LeadsToTheMainMenuOfTheSystemsLanguage) {
    platform::setSystemLanguages({"th-TH", "th"});
    Splash s;
    EXPECT_TRUE(s.h.clock.runNextDue(7.0));
    // The list outlives the fixture, so it is emptied for later tests. The scene was requested
    // during the wait, so the check below still sees Thai.
    platform::setSystemLanguages({});
    EXPECT_EQ(s.h.dispatcher.takeRequestedScene(), "Main_TH");
}
