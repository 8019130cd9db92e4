/*
 * Exercises scene switching through a Session's host. A direct requestOpen has taken effect by the
 * time it returns, while an operation run with invoke only asks for a switch, which
 * performPendingSwitch or the event loop then carries out. The tests compare the scene's name and
 * the builds() count, since a rebuild of the same scene leaves the name unchanged. The splash
 * tests move time on with waitSeconds to see the scene's own timed switch.
 */
#include <gtest/gtest.h>

#include <QPointer>

#include "devtools/wait.h"
#include "test_support.h"

using platform::qt::Session;
using ui_test::makeSession;

namespace {

// Finds the first controller whose class has this name and throws when there is none, so callers
// need no null check. fieldActive looks it up anew on each call, so no reference is held across a
// scene switch.
const platform::qt::BoundController& controllerOf(Session& s, const char* cls) {
    for (const auto& bound : s.host().controllers()) {
        if (bound.cls && bound.cls->name == cls) return bound;
    }
    throw std::runtime_error(std::string("no controller ") + cls);
}

// `field` is a position counted from 0, and only the first element bound to that field is read.
bool fieldActive(Session& s, const char* cls, std::size_t field) {
    return controllerOf(s, cls).fields.at(field)->elements.at(0)->active();
}

}  // namespace

TEST(SceneSwitch, EveryFormOfANameOpensItsScene) {
    auto s = makeSession();
    // Asked name, then the scene's own spelling; they differ at most in letter case, so "Main_Th"
    // must report "Main_TH".
    const std::pair<const char*, const char*> cases[] = {
        {"Main_Th", "Main_TH"},
        {"Main_TH", "Main_TH"},
        {"Main_MY", "Main_My"},
        {"Main_My", "Main_My"},
        {"AiMainEn", "AiMainEN"},
        {"AiMainEN", "AiMainEN"},
        {"PhuMainEn", "PhuMainEN"},
        {"PhuMainEN", "PhuMainEN"},
        {"ai4_activityth", "Ai4_ActivityTh"},
    };
    for (const auto& [asked, scene] : cases) {
        EXPECT_TRUE(s->requestOpen(asked)) << asked;
        EXPECT_EQ(s->host().sceneName(), scene) << asked;
    }
}

TEST(SceneSwitch, IsPerformedAfterTheOperationReturnsAndDiscardsTheOldScene) {
    auto s = makeSession();
    ASSERT_TRUE(s->requestOpen("Main_EN"));
    const int builds = s->host().builds();
    // A QPointer turns null when its object is destroyed, so the check below never touches a
    // deleted item.
    QPointer<QQuickItem> oldRoot = s->host().root();

    ASSERT_TRUE(s->host().invoke("ButtonControl", "goToAiMainEn"));
    EXPECT_EQ(s->host().sceneName(), "Main_EN") << "nothing switches while the operation runs";
    EXPECT_EQ(s->host().builds(), builds);

    s->host().performPendingSwitch();
    EXPECT_EQ(s->host().sceneName(), "AiMainEN");
    EXPECT_EQ(s->host().builds(), builds + 1);
    EXPECT_TRUE(oldRoot.isNull()) << "the old scene is destroyed";
}

TEST(SceneSwitch, AQueuedSwitchHappensOnTheEventLoop) {
    auto s = makeSession();
    ASSERT_TRUE(s->requestOpen("Main_EN"));
    ASSERT_TRUE(s->host().invoke("lgSetting", "My"));
    QCoreApplication::processEvents();
    EXPECT_EQ(s->host().sceneName(), "Main_My");
}

TEST(SceneSwitch, OpeningTheRunningSceneRebuildsIt) {
    auto s = makeSession();
    ASSERT_TRUE(s->requestOpen("Main_EN"));
    // Moves the scene away from its initial state, so that a rebuild shows in the fields.
    ASSERT_TRUE(s->host().invoke("lgSetting", "openLanguage"));
    ASSERT_TRUE(s->host().invoke("ButtonControl", "OpenVDO"));
    ASSERT_TRUE(fieldActive(*s, "lgSetting", 0));
    const int builds = s->host().builds();

    ASSERT_TRUE(s->host().invoke("lgSetting", "En"));
    s->host().performPendingSwitch();
    EXPECT_EQ(s->host().builds(), builds + 1);
    EXPECT_FALSE(fieldActive(*s, "lgSetting", 0)) << "the language panel is as the scene gives it";
    EXPECT_TRUE(fieldActive(*s, "lgSetting", 1));
    EXPECT_FALSE(fieldActive(*s, "ButtonControl", 0)) << "the video panel is closed again";
}

TEST(SceneSwitch, AnUnknownNameKeepsTheRunningScene) {
    auto s = makeSession();
    ASSERT_TRUE(s->requestOpen("Main_TH"));
    const int builds = s->host().builds();
    // Near misses: the start of a real name, or a real name with a character added.
    for (const char* name : {"Main", "Splash_", "Main_EN2", ""}) {
        EXPECT_FALSE(s->requestOpen(name)) << name;
        EXPECT_EQ(s->host().sceneName(), "Main_TH");
        EXPECT_EQ(s->host().builds(), builds);
    }
    // and it still takes taps
    ASSERT_TRUE(s->host().invoke("lgSetting", "openLanguage"));
    EXPECT_TRUE(fieldActive(*s, "lgSetting", 0));
}

TEST(SceneSwitch, HooksRunAfterTheFieldsAreBound) {
    auto s = makeSession();
    ASSERT_TRUE(s->host().load(ui_test::fixture("ShortArray.qml")));
    // The hook hid the marker, which it could only reach once the field was bound.
    EXPECT_FALSE(fieldActive(*s, "ArrayWalker", 1));
}

TEST(SplashScene, MovesOnToTheEnglishMainMenuAfterSevenSeconds) {
    auto s = makeSession();
    s->start();
    EXPECT_EQ(s->host().sceneName(), "Splash");
    devtools::waitSeconds(*s, 6.999);
    EXPECT_EQ(s->host().sceneName(), "Splash");
    // 6.999 + 0.001 reaches the seven seconds exactly.
    devtools::waitSeconds(*s, 0.001);
    EXPECT_EQ(s->host().sceneName(), "Main_EN");
    const int builds = s->host().builds();
    devtools::waitSeconds(*s, 600);
    EXPECT_EQ(s->host().builds(), builds) << "Main_EN is opened once";
}

TEST(SplashScene, LeavingTheSplashEarlyCancelsItsRoutine) {
    auto s = makeSession();
    s->start();
    devtools::waitSeconds(*s, 3);
    // Leaves at 3 of the 7 seconds; a routine still running would open Main_EN 4 seconds later,
    // well within the next wait.
    ASSERT_TRUE(s->requestOpen("PhuMainTh"));
    const int builds = s->host().builds();
    devtools::waitSeconds(*s, 600);
    EXPECT_EQ(s->host().sceneName(), "PhuMainTh");
    EXPECT_EQ(s->host().builds(), builds);
}
