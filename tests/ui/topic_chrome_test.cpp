#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <memory>

#include "app/fonts.h"
#include "app/scene_directory.h"
#include "classes/guide_classes.h"
#include "pages/page_classes.h"
#include "platform/qt/session.h"
#include "platform/qt/tap_control.h"
#include "test_support.h"

// An open topic gives its text the screen: the page's bars fold into the one bar with
// its return as the visitor reads on, and come back as they scroll back; the ways to
// the menus follow the text.

namespace {

using platform::qt::Session;
using platform::qt::TapControl;

using ui_test::settle;

// The open topic's scrolling text: the first shown Flickable, as the list is hidden.
QQuickItem* topicText(QQuickItem* item) {
    if (!item->isVisible()) return nullptr;
    if (item->inherits("QQuickFlickable")) return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = topicText(child)) return found;
    }
    return nullptr;
}

// Where the page's bars end, down from the window's top: the band's bottom.
double chromeHeight(TapControl* band) {
    return band->mapToScene(QPointF(0, band->height())).y();
}

// Scrolls the text to `y` in one move, as a flick or the keyboard moving focus does.
void scrollTo(Session& s, QQuickItem* text, double y) {
    text->setProperty("contentY", y);
    settle(s);
}

bool onWindow(Session& s, QQuickItem* item) {
    const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return item->isVisible() && r.intersects(QRectF(QPointF(0, 0), s.window().size()));
}

}  // namespace

TEST(TopicChrome, FoldsAsTheTextScrollsOnAndComesBackAsItScrollsBack) {
    const struct {
        const char* page;
        QSize size;
        double scale;
    } cases[] = {{"Ai1_NatureEN", {320, 568}, 2.0},
                 {"Phu4_ActivityTh", {320, 568}, 2.0},
                 {"Ai2_CulturalMy", {640, 360}, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << " " << c.size.width() << "x" << c.size.height()
                                        << " text x" << c.scale);
        ui_test::SizedSession scaled(c.size, c.scale);
        Session& s = *scaled.session;
        ASSERT_TRUE(s.requestOpen(c.page));
        const QVariantList topics = s.host().controllers().front().declaration->textOperations();
        ASSERT_TRUE(
            s.tap(ui_test::control(s, topics.front().toMap()["operation"].toString(), true)));
        settle(s);
        TapControl* band = ui_test::control(s, "open", true);
        ASSERT_NE(band, nullptr) << "no All topics band";
        QQuickItem* text = topicText(s.host().root());
        ASSERT_NE(text, nullptr);
        const double open = chromeHeight(band);
        const double height = s.window().height();

        // One return in view: the band's. The menus' follow the text.
        const pages::Page& page = *pages::pageOf(s.host().controllers().front().cls->name);
        const QString areaReturn = QString::fromStdString(std::string(page.areaMenu.operation));
        const QString mainMenu = QString::fromStdString(std::string(page.mainMenu.operation));
        for (TapControl* control : s.host().controls()) {
            if (control->operation() == areaReturn || control->operation() == mainMenu) {
                EXPECT_FALSE(onWindow(s, control)) << control->operation().toStdString();
            }
        }

        // Down and back up within the text, however long it is: its end as it stands
        // unfolded, whose view is the shortest.
        const double reach = text->property("contentHeight").toDouble() +
                             text->property("bottomMargin").toDouble() - text->height();
        ASSERT_GT(0.6 * reach, open) << "the topic's text is too short to fold on";
        scrollTo(s, text, 0.6 * reach);
        const double folded = chromeHeight(band);
        EXPECT_LE(folded, height / 6) << "the bars take " << folded << " of " << height;
        EXPECT_LT(folded, open);
        EXPECT_TRUE(onWindow(s, band));

        scrollTo(s, text, 0.4 * reach);
        EXPECT_DOUBLE_EQ(chromeHeight(band), open) << "the bars did not come back";

        // Read on to the end: the bars stay folded there, and come back from there too.
        const double end = text->property("contentHeight").toDouble() +
                           text->property("bottomMargin").toDouble() - text->height();
        scrollTo(s, text, end);
        EXPECT_DOUBLE_EQ(chromeHeight(band), folded);
        settle(s);
        EXPECT_DOUBLE_EQ(chromeHeight(band), folded);
        scrollTo(s, text, text->property("contentY").toDouble() - 50);
        EXPECT_DOUBLE_EQ(chromeHeight(band), open);

        // At the text's end, the ways to both menus, each in reach.
        for (const QString& operation : {areaReturn, mainMenu}) {
            TapControl* way = ui_test::control(s, operation, true);
            ASSERT_NE(way, nullptr) << operation.toStdString();
            EXPECT_TRUE(way->actionable());
        }
        ASSERT_TRUE(s.tap(ui_test::control(s, areaReturn, true)));
        EXPECT_NE(s.host().sceneName(), c.page);
    }
}
