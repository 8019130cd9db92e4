#include <gtest/gtest.h>

#include "app/guide_classes.h"
#include "app/scene_directory.h"
#include "platform/qt/validator.h"

TEST(Validator, EveryPackagedSceneIsSoundAndReachableByTaps) {
    platform::qt::Session session(guideClasses(), guideScenes(), true);
    session.window().show();
    const auto report = platform::qt::checkScenes(session, guideClasses());
    EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join('\n').toStdString();
    EXPECT_EQ(report.scenes, 46);
    EXPECT_EQ(report.reached.size(), 46);
}
