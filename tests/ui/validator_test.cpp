/*
 * Runs the scene checker over two sets of scenes and compares its messages: the packaged scenes
 * must yield none, while each fixture scene carries a planted fault that must be named in the
 * expected words. Faults in a scene's own declarations sit in one shared list, because two routes
 * have to report them alike: the check of a whole catalogue and the driver's load command on a
 * single scene file.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/scene_directory.h"
#include "classes/guide_classes.h"
#include "devtools/driver.h"
#include "devtools/validator.h"
#include "standins/devices.h"
#include "test_support.h"

// The two counts keep an empty problem list from passing when too few scenes were looked at.
// Adding or removing a packaged scene means changing 46 in both lines.
TEST(Validator, EveryPackagedSceneIsSoundAndReachableByTaps) {
    platform::qt::Session session(guideClasses(), guideScenes(), standins::devices());
    session.window().show();
    const auto report = devtools::checkScenes(session, guideClasses());
    EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join('\n').toStdString();
    EXPECT_EQ(report.scenes, 46);
    EXPECT_EQ(report.reached.size(), 46);
}

namespace {

// What the scene loader names in the fixtures of faults in a scene's own declarations.
constexpr const char* kSceneDeclarationFaults[] = {
    "UnknownLanguage: t is bound to no LangTable: an unknown name (a language table Lang "
    "does not have?)",
    "FieldNotElement: lgSetting.panel is bound to the string \"panel\", not an item",
    "FieldNotElement: lgSetting.btclose is bound to the number 5, not an item",
    "FieldNotElement: ButtonControl.video is bound to an object, not an item",
};

}  // namespace

TEST(Validator, NamesEachSceneDataFault) {
    platform::qt::SceneDirectory faulty = guideScenes();
    // Each name is a fixture scene and also the prefix of the messages expected from it below.
    faulty.catalogue = {"MissingElement", "ShortArray",     "BadBindings",     "UnknownScene",
                        "SwappedTopics",  "PictureMissing", "UnknownLanguage", "FieldNotElement"};
    faulty.startScene = "MissingElement";
    // The prefix points at the fixture folder on disk, so the catalogue's names resolve there and
    // not among the packaged scenes.
    faulty.urlPrefix = QUrl::fromLocalFile(ui_test::fixture("")).toString();
    platform::qt::Session session(ui_test::testClasses(), faulty, standins::devices());
    // The problems become one string and are searched by substring, so their order and any
    // additional ones do not matter here.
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
    for (const char* named : kSceneDeclarationFaults) {
        EXPECT_TRUE(problems.contains(QLatin1String(named))) << named << "\n"
                                                             << problems.toStdString();
    }
    // The topic whose control bears its own caption is not named.
    EXPECT_FALSE(problems.contains(QLatin1String("control 2 (\"SeeofFog3\") is named")))
        << problems.toStdString();
}

// The driver's load names them too, in its answer, and the scene is still built.
TEST(Validator, LoadNamesEachSceneDeclarationFault) {
    platform::qt::Session session(ui_test::testClasses(), guideScenes(), standins::devices());
    devtools::Driver driver(session);
    for (const char* named : kSceneDeclarationFaults) {
        // The text before the first colon names the file: "UnknownLanguage: t is bound..." loads
        // UnknownLanguage.qml. The three FieldNotElement entries load the same scene, each looking
        // for its own message.
        const QString scene = QString::fromLatin1(named).section(QLatin1Char(':'), 0, 0);
        // An answer that is not JSON parses to an empty object, so "ok" reads false and the check
        // fails.
        const QJsonObject answer =
            QJsonDocument::fromJson(
                driver.handle("load " + ui_test::fixture(qPrintable(scene + ".qml"))))
                .object();
        EXPECT_TRUE(answer["ok"].toBool()) << named;
        // The array compares whole elements, so a message must match exactly here, not just
        // contain the text.
        EXPECT_TRUE(answer["problems"].toArray().contains(QString::fromLatin1(named)))
            << named << "\n"
            << QJsonDocument(answer).toJson().toStdString();
    }
}
