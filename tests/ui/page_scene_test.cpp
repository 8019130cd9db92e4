#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QQmlListReference>
#include <set>

#include "app/catalogue_qml.h"
#include "app/page_facts_qml.h"
#include "app/scene_directory.h"
#include "pages/content/th/ai1_nature_th.h"
#include "pages/page_classes.h"
#include "test_support.h"

using platform::qt::Session;
using platform::qt::TapControl;
using ui_test::makeSession;

namespace {

TapControl* control(Session& s, const QString& operation) {
    return ui_test::control(s, operation, true);
}

// The element bound to a field of the scene's one page controller.
const platform::Element* field(Session& s, const std::string& name, std::size_t index = 0) {
    // The class's fields and the bound fields run in parallel: entry i has its name in one and its
    // elements in the other. A field can hold several elements, counted from zero, so index 6 of
    // "panel" is the seventh panel. An unknown name gives null, which the callers dereference
    // unchecked, so names must match the class exactly.
    const auto& bound = s.host().controllers().front();
    for (std::size_t i = 0; i < bound.cls->fields.size(); ++i) {
        if (bound.cls->fields[i].name == name) return bound.fields[i]->elements.at(index);
    }
    return nullptr;
}

std::string text(Session& s, const std::string& slot) {
    // The slot must be bound to a text element, since the result of the cast is used at once.
    return dynamic_cast<const platform::TextElement*>(field(s, slot))->text();
}

// A failed ASSERT leaves only this helper: the test is marked as failed, but the calling test
// carries on with its next line.
void tap(Session& s, const QString& operation) {
    TapControl* c = control(s, operation);
    ASSERT_NE(c, nullptr) << operation.toStdString();
    ASSERT_TRUE(s.tap(c)) << operation.toStdString();
}

}  // namespace

TEST(PageScene, TheReturnControlBringsBackTheTopicList) {
    auto s = makeSession();
    ASSERT_TRUE(s->requestOpen("Ai1_NatureEN"));
    EXPECT_FALSE(field(*s, "bt")->shown());
    tap(*s, "LaongRung7");
    EXPECT_TRUE(field(*s, "panel", 6)->shown());
    EXPECT_FALSE(field(*s, "buttons")->shown());
    EXPECT_NE(text(*s, "text_Feature7"), "");

    // The return control leads to the scene that is already running, so the name cannot show that
    // anything happened; the count going up by exactly one can.
    const int builds = s->host().builds();
    tap(*s, "open");  // the return control
    EXPECT_EQ(s->host().sceneName(), "Ai1_NatureEN");
    EXPECT_EQ(s->host().builds(), builds + 1);
    EXPECT_FALSE(field(*s, "bt")->shown());
    EXPECT_TRUE(field(*s, "buttons")->shown());
    EXPECT_FALSE(field(*s, "panel", 6)->active());
    EXPECT_EQ(text(*s, "text_Feature7"), "");
}

TEST(PageScene, TextSlotsShowTheTextsByteForByte) {
    auto s = makeSession();
    ASSERT_TRUE(s->requestOpen("Ai1_NatureTh"));
    tap(*s, "wKabus3");
    using pages::content::ControlAi1_NatureTh;
    // The comparison is by bytes, so a changed space, line end or Unicode form fails here even
    // where the screen would look the same.
    EXPECT_EQ(text(*s, "text_Feature3"), ControlAi1_NatureTh::kFeature3);
    EXPECT_EQ(text(*s, "text_Contact3"), ControlAi1_NatureTh::kContact3);
    EXPECT_EQ(text(*s, "text_Torist3"), ControlAi1_NatureTh::kToristYearRoundLong);
}

TEST(PageScene, TheBackKeyGoesWhereAVisitorExpects) {
    auto s = makeSession();
    ASSERT_TRUE(s->requestOpen("Phu1_NatureMy"));
    tap(*s, "papb4");
    int builds = s->host().builds();
    // True means the key was used. The switch it asks for is carried out by performPendingSwitch,
    // so the scene and its build count are read only after that call.
    EXPECT_TRUE(s->backKeys().back());  // back to the topic list
    s->host().performPendingSwitch();
    EXPECT_EQ(s->host().sceneName(), "Phu1_NatureMy");
    EXPECT_EQ(s->host().builds(), builds + 1);
    EXPECT_TRUE(field(*s, "buttons")->shown());

    tap(*s, "image2");
    builds = s->host().builds();
    // Goes through the window as a real key event, not through backKeys. Closing a picture must
    // leave the build count alone, unlike the return to the topic list above.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&s->window(), &escape);  // closes the picture
    s->host().performPendingSwitch();
    EXPECT_FALSE(field(*s, "image", 1)->shown());
    EXPECT_EQ(s->host().builds(), builds);

    // Each pair is the scene before and after one back step, and the second starts where the first
    // ends: page, area menu, main menu.
    const std::pair<const char*, const char*> road[] = {{"Phu1_NatureMy", "PhuMainMy"},
                                                        {"PhuMainMy", "Main_My"}};
    for (const auto& [from, to] : road) {
        EXPECT_EQ(s->host().sceneName(), from);
        EXPECT_TRUE(s->backKeys().back());
        s->host().performPendingSwitch();
        EXPECT_EQ(s->host().sceneName(), to);
    }
    tap(*s, "openLanguage");
    // The first back is used up by the open panel and keeps the scene; with nothing left to close,
    // the next one returns false.
    EXPECT_TRUE(s->backKeys().back());  // closes the language panel
    EXPECT_EQ(s->host().sceneName(), "Main_My");
    EXPECT_NE(control(*s, "openLanguage"), nullptr);
    EXPECT_FALSE(s->backKeys().back()) << "on the main menu, back leaves the app";
}

// A page's gallery gives each picture the topic, by its operation, whose card and panel
// show it: every one it names is a topic of the page's class, none twice; and each
// picture has a caption, its own or its topic's.
TEST(PageScene, EveryPictureNamesATopicOfItsPage) {
    const auto& classes = ui_test::testClasses();
    int pages = 0;
    pages::forEachPageTable([&](std::string_view name, const pages::Page& page) {
        ++pages;
        const platform::ClassInfo* cls = classes.find(name);
        ASSERT_NE(cls, nullptr) << name;
        EXPECT_EQ(page.content->gallery.size(), page.pictures) << name;
        std::set<std::string_view> named;
        for (const pages::GalleryPicture& picture : page.content->gallery) {
            EXPECT_FALSE(page.content->caption(picture).empty()) << name << ": " << picture.source;
            if (picture.topic.empty()) continue;
            const platform::OperationInfo* op = cls->operation(picture.topic);
            EXPECT_TRUE(op != nullptr && !op->texts.empty())
                << name << ": " << picture.source << " names " << picture.topic;
            EXPECT_TRUE(named.insert(picture.topic).second) << name << ": " << picture.topic;
        }
    });
    EXPECT_EQ(pages, 36);
}

namespace {

// The declaration of the running scene's controller of class `cls`.
platform::qt::SceneController* declarationOf(Session& s, const std::string& cls) {
    // A scene can have several controllers, and one may have no class, so that is tested before
    // the name. Null means that no controller of this class is running. The pointer belongs to the
    // scene and should not be kept once another is opened.
    for (const auto& bound : s.host().controllers()) {
        if (bound.cls != nullptr && bound.cls->name == cls) return bound.declaration.data();
    }
    return nullptr;
}

}  // namespace

// A page's scene is told by the catalogue what it shows and where its returns go, and
// by its class its topics; an area menu's, which of its classes' operations opens each
// page.
TEST(PageScene, ScenesAreToldWhatTheCatalogueAndTheirClassesKnow) {
    auto s = makeSession();
    ASSERT_TRUE(s->requestOpen("Ai5_ServiceMy"));
    const platform::qt::SceneController* page = declarationOf(*s, "Ai5_ServiceMy");
    ASSERT_NE(page, nullptr);
    app::PageFacts facts;
    facts.setClassName("Ai5_ServiceMy");
    EXPECT_EQ(facts.sceneName(), "Ai5_ServiceMy");
    EXPECT_EQ(facts.area(), "ai");
    EXPECT_EQ(facts.language(), "My");
    EXPECT_EQ(facts.category(), 5);
    EXPECT_EQ(facts.pictureCount(), 8);
    EXPECT_EQ(facts.mainMenuOperation(), "gotoMainEN");
    EXPECT_EQ(facts.areaMenuOperation(), "gotoMainAiEN");
    facts.setClassName("ScenceLodingPhuMain");
    EXPECT_EQ(facts.sceneName(), "") << "no page class";
    QQmlListReference topics(&facts, "topics");
    EXPECT_EQ(topics.count(), 0) << "no page class";
    // The topics, each as its class registers its operation.
    QQmlListReference pictures(&facts, "pictures");
    facts.setClassName("Ai5_ServiceMy");
    const QVariantList operations = page->textOperations();
    ASSERT_EQ(topics.count(), 4);
    ASSERT_EQ(operations.size(), 4);
    for (qsizetype i = 0; i < topics.count(); ++i) {
        const QVariantMap op = operations[i].toMap();
        EXPECT_EQ(topics.at(i)->property("operation"), op["operation"]);
        EXPECT_EQ(topics.at(i)->property("caption"), op["caption"]);
        EXPECT_EQ(topics.at(i)->property("slotNames").toStringList(), op["slots"].toStringList());
    }
    EXPECT_EQ(topics.at(1)->property("operation").toString(), "Hotel_2");
    EXPECT_EQ(topics.at(1)->property("caption").toString(), "Penginapan");
    EXPECT_EQ(topics.at(1)->property("slotNames").toStringList(),
              (QStringList{"text2_1", "text2_2", "text2_3", "text2_4"}));
    // The gallery: a caption of its own, or else its topic's.
    ASSERT_EQ(pictures.count(), 8);
    EXPECT_EQ(pictures.at(4)->property("caption").toString(), "Resort");
    EXPECT_EQ(pictures.at(4)->property("topic").toString(), "Hotel_2");
    EXPECT_EQ(pictures.at(6)->property("topic").toString(), "Restoren_3");
    EXPECT_EQ(pictures.at(6)->property("caption").toString(), topics.at(2)->property("caption"));

    const struct {
        const char* cls;
        const char* area;
        const char* language;
        int category;
        const char* operation;
    } links[] = {
        {"ScenceLodingPhuMainEN", "phu", "EN", 2, "goto2"},
        {"ScenceLodingPhuMainEN", "ai", "EN", 2, "goto8"},
        {"ScenceLodingPhuMain3l", "phu", "My", 2, "goto8"},
        {"ScenceLodingPhuMain3l", "phu", "Th", 6, "goto18"},
        {"ScenceLodingPhuMain", "phu", "Th", 3, "goto3"},
        {"ScenceLodingPhuMainEN", "phu", "Th", 1, ""},  // not in its language
        {"ScenceLodingPhuMain", "ai", "Th", 1, ""},     // not its area
        {"lgSetting", "phu", "EN", 1, ""},              // no area menu
    };
    const app::Catalogue catalogue;
    for (const auto& l : links) {
        EXPECT_EQ(catalogue.categoryOperation(l.cls, l.area, l.language, l.category), l.operation)
            << l.cls << " " << l.area << " " << l.language << " " << l.category;
    }
    // The menus' other operations, by what they open, with the letter case each class
    // gives them.
    EXPECT_EQ(catalogue.mainMenuOperation("My"), "gotoMainMY");
    EXPECT_EQ(catalogue.mainMenuOperation("Th"), "gotoMainTH");
    EXPECT_EQ(catalogue.areaMenuOperation("ai", "EN"), "goToAiMainEn");
    EXPECT_EQ(catalogue.areaMenuOperation("phu", "Th"), "goToPhuMainTh");
    EXPECT_EQ(catalogue.languageOperation("My"), "My");
    EXPECT_EQ(catalogue.languageOperation("EN"), "En");
    for (const QString& none :
         {catalogue.mainMenuOperation("Fr"), catalogue.areaMenuOperation("xx", "EN"),
          catalogue.languageOperation("")})
        EXPECT_EQ(none, "");
}

// A category page has no scene file of its own: its scene is a TopicPage given its
// class, and it is built, under its own name, in any letter case it is asked for. A
// main menu is a MainMenu given its language; the area menus and the splash are files.
TEST(PageScene, APageSceneIsMadeFromItsClass) {
    const platform::qt::SceneDirectory directory = guideScenes();
    int pages = 0;
    pages::forEachPageTable([&](std::string_view name, const pages::Page& page) {
        ++pages;
        const QString scene = QString::fromUtf8(page.scene.data(), qsizetype(page.scene.size()));
        const platform::qt::SceneSource source = directory.source(scene);
        EXPECT_TRUE(source.url.toString().endsWith("/TopicPage.qml")) << name;
        EXPECT_EQ(source.properties.value("className").toString().toStdString(), name);
    });
    EXPECT_EQ(pages, 36);
    const platform::qt::SceneSource thai = directory.source("Main_TH");
    EXPECT_TRUE(thai.url.toString().endsWith("/MainMenu.qml"));
    EXPECT_EQ(thai.properties.value("language").toString(), "Th");
    // An area menu of the rule is made; one that hosts more is its file.
    const platform::qt::SceneSource menu = directory.source("AiMainTh");
    EXPECT_TRUE(menu.url.toString().endsWith("/AreaMenuScene.qml"));
    EXPECT_EQ(menu.properties.value("area").toString(), "ai");
    EXPECT_EQ(menu.properties.value("language").toString(), "Th");
    EXPECT_EQ(menu.properties.value("oneLanguageClass").toString(), "ScenceLodingPhuMainTh");
    EXPECT_EQ(menu.properties.value("everyLanguageClass").toString(), "ScenceLodingAiMain3l");
    const platform::qt::SceneSource own = directory.source("PhuMainEN");
    EXPECT_EQ(own.url, QUrl("qrc:/qt/qml/Guide/scenes/PhuMainEN.qml"));
    EXPECT_TRUE(own.properties.isEmpty());

    auto s = makeSession();
    ASSERT_TRUE(s->requestOpen("phu6_PREPARATIONth"));
    EXPECT_EQ(s->host().sceneName(), "Phu6_preparationTh");
    ASSERT_EQ(s->host().controllers().size(), 1u);
    EXPECT_EQ(s->host().controllers().front().cls->name, "Phu6_ReadyTh");
    EXPECT_TRUE(s->host().bindingProblems().isEmpty());
}
