/*
 * Runs menu panel operations by name against fake elements and checks which elements end up
 * active. The panel tests bind elements to a controller, send operations through a dispatcher and
 * read the active flags back. The fault tests leave fields unbound to show that a failing
 * operation returns false, keeps the steps it had done, skips the rest and leaves the controller
 * usable.
 */
#include <gtest/gtest.h>

#include "fakes.h"
#include "shell/shell_classes.h"

using testing_support::FakeElement;
using testing_support::Harness;
using testing_support::makeController;

namespace {

// Both names must be registered, because the looked-up pointers are used as they come. The result
// is the dispatcher's: false when the operation faults.
bool call(Harness& h, platform::Controller& instance, const std::string& cls,
          const std::string& op) {
    const platform::OperationInfo* operation =
        testing_support::systemClasses().find(cls)->operation(op);
    // The label, such as lgSetting.openLanguage, is what the fault test searches for in the
    // diagnostic.
    return h.dispatcher.run(cls + "." + op,
                            [&](platform::Step step) { operation->call(instance, step); });
}

}  // namespace

TEST(LanguagePanel, OpenAndCloseFromEitherState) {
    // The empty list pins the starting state; the doubled operations show that repeating one
    // changes nothing more.
    const struct {
        std::vector<std::string> ops;
        bool panel;
        bool btclose;
    } cases[] = {
        {{}, false, true},
        {{"openLanguage"}, true, false},
        {{"openLanguage", "openLanguage"}, true, false},
        {{"loseLanguage", "loseLanguage"}, false, true},
        {{"openLanguage", "loseLanguage"}, false, true},
        {{"loseLanguage", "openLanguage"}, true, false},
    };
    for (const auto& c : cases) {
        Harness h;
        FakeElement panel(false), btclose(true);
        auto menu = makeController(*testing_support::systemClasses().find("lgSetting"),
                                   {{"panel", {&panel}}, {"btclose", {&btclose}}});
        for (const auto& op : c.ops) EXPECT_TRUE(call(h, *menu, "lgSetting", op));
        EXPECT_EQ(panel.active(), c.panel) << ::testing::PrintToString(c.ops);
        EXPECT_EQ(btclose.active(), c.btclose) << ::testing::PrintToString(c.ops);
        EXPECT_FALSE(h.dispatcher.sceneRequested());
    }
}

TEST(VideoPanel, ShowAndHideFromEitherState) {
    const struct {
        std::vector<std::string> ops;
        // closeVDO starts from a shown video, since on a hidden one a close that did nothing would
        // pass too.
        bool initial;
        bool shown;
    } cases[] = {
        {{"OpenVDO"}, false, true},
        {{"OpenVDO", "OpenVDO"}, false, true},
        {{"OpenVDO", "closeVDO"}, false, false},
        {{"closeVDO"}, true, false},
        {{"closeVDO", "closeVDO"}, true, false},
    };
    for (const auto& c : cases) {
        Harness h;
        FakeElement video(c.initial);
        auto menu = makeController(*testing_support::systemClasses().find("ButtonControl"),
                                   {{"video", {&video}}});
        for (const auto& op : c.ops) EXPECT_TRUE(call(h, *menu, "ButtonControl", op));
        EXPECT_EQ(video.active(), c.shown) << ::testing::PrintToString(c.ops);
    }
}

TEST(SceneDataFaults, OperationEndsAtTheMissingElementAndEarlierStepsStay) {
    Harness h;
    FakeElement panel(false);
    // btclose is left out, so its field is never bound and the step that uses it faults.
    auto menu =
        makeController(*testing_support::systemClasses().find("lgSetting"), {{"panel", {&panel}}});

    EXPECT_FALSE(call(h, *menu, "lgSetting", "openLanguage"));
    EXPECT_TRUE(panel.active()) << "the step before the fault stays done";
    // Stops the test on a wrong count, so that index 0 below exists.
    ASSERT_EQ(h.diagnostics.size(), 1u);
    EXPECT_NE(h.diagnostics[0].find("lgSetting.openLanguage"), std::string::npos);

    // loseLanguage hides the panel first, then faults on the missing btclose.
    EXPECT_FALSE(call(h, *menu, "lgSetting", "loseLanguage"));
    EXPECT_FALSE(panel.active());

    // The next operation runs as usual.
    EXPECT_TRUE(call(h, *menu, "lgSetting", "En"));
    EXPECT_EQ(h.dispatcher.takeRequestedScene(), "Main_EN");
}

TEST(SceneDataFaults, LaterStepsDoNotRun) {
    Harness h;
    FakeElement btclose(true);
    auto menu = makeController(*testing_support::systemClasses().find("lgSetting"),
                               {{"btclose", {&btclose}}});
    // Cleared first, so that a true flag at the end could only come from loseLanguage.
    btclose.setActive(false);
    EXPECT_FALSE(call(h, *menu, "lgSetting", "loseLanguage"));  // faults on the panel
    EXPECT_FALSE(btclose.active()) << "btclose is shown only after the panel is hidden";
}

TEST(SceneDataFaults, ArraysFaultPastWhatTheSceneSupplied) {
    FakeElement a, b;
    platform::ViewObjectArray array({&a, &b});
    EXPECT_NO_THROW(array[1].hide());
    EXPECT_FALSE(b.active());
    // Two elements give indices 0 and 1, so 2 is the first past the end.
    EXPECT_THROW(array[2].show(), platform::SceneDataFault);
    // A null inside the range counts as missing, just like an index past the end.
    platform::ViewObjectArray holed({&a, nullptr});
    EXPECT_THROW(holed[1].show(), platform::SceneDataFault);
    EXPECT_THROW(platform::ViewObjectArray()[0], platform::SceneDataFault);
}

TEST(SceneDataFaults, DispatcherContainsEveryFailure) {
    Harness h;
    EXPECT_FALSE(h.dispatcher.run("a", [] { throw std::runtime_error("boom"); }));
    // An int is not a std::exception, so the dispatcher has to catch other types too.
    EXPECT_FALSE(h.dispatcher.run("b", [] { throw 42; }));
    EXPECT_TRUE(h.dispatcher.run("c", [] {}));
    EXPECT_EQ(h.diagnostics.size(), 2u);
}
