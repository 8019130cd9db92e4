#include <gtest/gtest.h>

#include <QKeyEvent>

#include "pages/content/nature/ai1_nature_th.h"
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
    const auto& bound = s.host().controllers().front();
    for (std::size_t i = 0; i < bound.cls->fields.size(); ++i) {
        if (bound.cls->fields[i].name == name) return bound.fields[i]->elements.at(index);
    }
    return nullptr;
}

std::string text(Session& s, const std::string& slot) {
    return dynamic_cast<const platform::TextElement*>(field(s, slot))->text();
}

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
    EXPECT_EQ(text(*s, "text_Feature3"), ControlAi1_NatureTh::kFeature3);
    EXPECT_EQ(text(*s, "text_Contact3"), ControlAi1_NatureTh::kContact3);
    EXPECT_EQ(text(*s, "text_Torist3"), ControlAi1_NatureTh::kToristYearRoundLong);
}

TEST(PageScene, TheBackKeyGoesWhereAVisitorExpects) {
    auto s = makeSession();
    ASSERT_TRUE(s->requestOpen("Phu1_NatureMy"));
    tap(*s, "papb4");
    int builds = s->host().builds();
    EXPECT_TRUE(s->backKeys().back());  // back to the topic list
    s->host().performPendingSwitch();
    EXPECT_EQ(s->host().sceneName(), "Phu1_NatureMy");
    EXPECT_EQ(s->host().builds(), builds + 1);
    EXPECT_TRUE(field(*s, "buttons")->shown());

    tap(*s, "image2");
    builds = s->host().builds();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&s->window(), &escape);  // closes the picture
    s->host().performPendingSwitch();
    EXPECT_FALSE(field(*s, "image", 1)->shown());
    EXPECT_EQ(s->host().builds(), builds);

    const std::pair<const char*, const char*> road[] = {{"Phu1_NatureMy", "PhuMainMy"},
                                                        {"PhuMainMy", "Main_My"}};
    for (const auto& [from, to] : road) {
        EXPECT_EQ(s->host().sceneName(), from);
        EXPECT_TRUE(s->backKeys().back());
        s->host().performPendingSwitch();
        EXPECT_EQ(s->host().sceneName(), to);
    }
    tap(*s, "openLanguage");
    EXPECT_TRUE(s->backKeys().back());  // closes the language panel
    EXPECT_EQ(s->host().sceneName(), "Main_My");
    EXPECT_NE(control(*s, "openLanguage"), nullptr);
    EXPECT_FALSE(s->backKeys().back()) << "on the main menu, back leaves the app";
}
