#include <gtest/gtest.h>

#include "app/scene_directory.h"
#include "classes/guide_classes.h"
#include "devtools/validator.h"
#include "standins/devices.h"
#include "test_support.h"

TEST(Validator, EveryPackagedSceneIsSoundAndReachableByTaps) {
    platform::qt::Session session(guideClasses(), guideScenes(), standins::devices());
    session.window().show();
    const auto report = devtools::checkScenes(session, guideClasses());
    EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join('\n').toStdString();
    EXPECT_EQ(report.scenes, 46);
    EXPECT_EQ(report.reached.size(), 46);
}

TEST(Validator, NamesEachSceneDataFault) {
    platform::qt::SceneDirectory faulty = guideScenes();
    faulty.catalogue = {"MissingElement", "ShortArray",    "BadBindings",
                        "UnknownScene",   "SwappedTopics", "PictureMissing"};
    faulty.startScene = "MissingElement";
    faulty.urlPrefix = QUrl::fromLocalFile(ui_test::fixture("")).toString();
    platform::qt::Session session(ui_test::testClasses(), faulty, standins::devices());
    const QString problems =
        devtools::checkScenes(session, ui_test::testClasses()).problems.join('\n');
    for (const char* named : {
             "MissingElement: lgSetting.btclose is not bound",
             "ShortArray: ArrayWalker.items has 2 elements; the class walks 3",
             "BadBindings: controller of unknown class \"NoSuchClass\"",
             "BadBindings: control 0 (\"closeLanguage\") is bound to an operation that "
             "lgSetting does not have",
             "UnknownScene: control 0 links to \"NoSuchScene\", no scene of the catalogue",
             "SwappedTopics: control 0 (\"Hiking1\") is named \"Rafting\"; its topic is "
             "\"Hiking\"",
             "SwappedTopics: control 1 (\"Rafting2\") is named \"Hiking\"; its topic is "
             "\"Rafting\"",
             "PictureMissing: Ai6_ReadyEN.image has 5 elements; the class walks 6",
         }) {
        EXPECT_TRUE(problems.contains(QLatin1String(named))) << named << "\n"
                                                             << problems.toStdString();
    }
    // The topic whose control bears its own caption is not named.
    EXPECT_FALSE(problems.contains(QLatin1String("control 2 (\"SeeofFog3\") is named")))
        << problems.toStdString();
}
