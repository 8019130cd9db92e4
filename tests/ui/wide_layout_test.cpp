#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/fonts.h"
#include "app/scene_directory.h"
#include "classes/guide_classes.h"
#include "devtools/crawl.h"
#include "pages/page_classes.h"
#include "platform/qt/scene_host.h"
#include "platform/qt/session.h"
#include "platform/qt/tap_control.h"
#include "test_support.h"

// On a wide window (a tablet, a phone held sideways) the scenes keep a readable measure
// and cards of a sensible width instead of stretching across the window.

namespace {

using platform::qt::Session;

// How many characters of its own text a line of a Text item holds, on average.
double charactersALine(QQuickItem* text) {
    // The carriage return goes first, so that "\r\n" counts as one space and not two. The text
    // must not be empty, as its length is divided by below; the caller passes only texts of 40
    // characters or more.
    QString plain = text->property("text").toString();
    plain.remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QFontMetricsF metrics(text->property("font").value<QFont>());
    // Item width over the average advance of a character: a text of 100 characters that measures
    // 800 on one line averages 8, so an item 600 wide holds 75.
    return text->width() / (metrics.horizontalAdvance(plain) / plain.size());
}

// The item under `root` (in the item tree) named `name`, or null.
QQuickItem* itemNamed(QQuickItem* root, const QString& name) {
    if (root->objectName() == name) return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = itemNamed(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

TEST(WideLayout, AnOpenTopicKeepsAReadableMeasureInLineWithItsReturn) {
    const struct {
        const char* page;
        int topic;
        double textScale;
    } cases[] = {{"Ai1_NatureEN", 2, 1.0}, {"Phu4_ActivityMy", 0, 1.0}, {"Ai5_ServiceEN", 0, 2.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.page << " topic " << c.topic << ", text x" << c.textScale);
        ui_test::SizedSession wide(QSize(1280, 800), c.textScale);
        Session& s = *wide.session;
        ASSERT_TRUE(s.host().open(c.page));
        const QVariantList topics = s.host().controllers().front().declaration->textOperations();
        const QString topic = topics.value(c.topic).toMap().value("operation").toString();
        ASSERT_TRUE(s.tap(ui_test::control(s, topic, true)));
        s.host().settle();

        const std::vector<QQuickItem*> texts =
            ui_test::shownItems(s.window().contentItem(), "QQuickText");
        int reading = 0;
        for (QQuickItem* text : texts) {
            // Running text: the titles, returns and controls' labels are shorter.
            const QString shown = text->property("text").toString();
            if (shown.size() < 40) continue;
            ++reading;
            const double characters = charactersALine(text);
            EXPECT_GE(characters, 60) << shown.toStdString();
            EXPECT_LE(characters, 75) << shown.toStdString();
        }
        EXPECT_GT(reading, 0) << "no running text shown";

        // The "All topics" band's label starts where the topic's column does: at the
        // leftmost text below the band.
        const QString allTopics = QStringLiteral("‹  ");
        QQuickItem* back = nullptr;
        for (QQuickItem* text : texts)
            if (text->property("text").toString().startsWith(allTopics)) back = text;
        ASSERT_NE(back, nullptr) << "no All topics band shown";
        const QRectF band = back->parentItem()->mapRectToScene(
            QRectF(0, 0, back->parentItem()->width(), back->parentItem()->height()));
        // (Beside the topic list, where it shows, the topic's column starts after it.)
        double listEnd = 0;
        if (QQuickItem* side = itemNamed(s.window().contentItem(), "sideList");
            side && side->isVisible())
            listEnd = side->mapToScene(QPointF(side->width(), 0)).x();
        double column = s.window().width();
        for (QQuickItem* text : texts) {
            const QPointF at = text->mapToScene(QPointF(0, 0));
            if (at.y() >= band.bottom() && at.x() >= listEnd) column = std::min(column, at.x());
        }
        EXPECT_EQ(back->mapToScene(QPointF(0, 0)).x(), column);
    }
}

TEST(WideLayout, MenusAndTopicListsDoNotStretchAcrossAWideWindow) {
    const char* scenes[] = {"Main_EN", "AiMainMy", "PhuMainTh", "Ai1_NatureEN", "Phu2_CulturalTh"};
    // One session serves all the scenes, opened one after another; the window is not resized, so
    // its width is read once.
    ui_test::SizedSession wide(QSize(1280, 800), 1.0);
    Session& s = *wide.session;
    const double width = s.window().width();
    for (const char* scene : scenes) {
        ASSERT_TRUE(s.host().open(scene));
        s.host().settle();
        for (platform::qt::TapControl* c : s.host().controls()) {
            // The host lists hidden controls too, and their geometry says nothing about what a
            // visitor sees.
            if (!c->isVisible()) continue;
            const QRectF r = c->mapRectToScene(QRectF(0, 0, c->width(), c->height()));
            SCOPED_TRACE(testing::Message() << scene << ": " << c->operation().toStdString());
            // At 1280 wide this allows a control up to 576, so two can stand side by side with
            // room between them.
            EXPECT_LE(r.width(), 0.45 * width);
            // The gallery runs on past the window's edge, to be swiped.
            if (c->operation().startsWith(QLatin1String("image"))) continue;
            EXPECT_GE(r.left(), 0);
            EXPECT_LE(r.right(), width);
        }
    }
}

TEST(WideLayout, APageStandsOnOneColumnAndItsGalleryWithinIt) {
    const QSize sizes[] = {{1280, 800}, {800, 1280}, {640, 360}};
    for (const QSize size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        ui_test::SizedSession wide(size, 1.0);
        Session& s = *wide.session;
        ASSERT_TRUE(s.host().open("Ai1_NatureEN"));
        s.host().settle();
        auto rect = [](QQuickItem* item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        const auto& declaration = *s.host().controllers().front().declaration;
        const pages::Page& page = *pages::pageOf("ControlAi1_NatureEN");
        const QRectF areaReturn =
            rect(ui_test::control(s, QString::fromStdString(std::string(page.areaMenu.operation))));
        const QRectF home =
            rect(ui_test::control(s, QString::fromStdString(std::string(page.mainMenu.operation))));
        const QVariantList topics = declaration.textOperations();
        QRectF cards;
        for (const QVariant& topic : topics)
            cards |= rect(ui_test::control(s, topic.toMap()["operation"].toString()));
        EXPECT_EQ(areaReturn.left(), cards.left()) << "the header's start is the list's";
        EXPECT_EQ(home.right(), cards.right()) << "the header's end is the list's";

        for (int k = 1; k <= 7; ++k) {
            QQuickItem* thumb = ui_test::control(s, QStringLiteral("image%1").arg(k));
            ASSERT_NE(thumb, nullptr);
            // What shows of it, through the gallery it swipes in.
            QRectF seen = rect(thumb);
            for (QQuickItem* p = thumb->parentItem(); p; p = p->parentItem())
                if (p->clip()) seen &= rect(p);
            if (seen.isEmpty()) continue;
            EXPECT_GE(seen.left(), cards.left()) << "image" << k;
            EXPECT_LE(seen.right(), cards.right()) << "image" << k;
            // Larger where the list is wide: four and a bit to its width.
            if (cards.width() > 900) {
                EXPECT_GE(thumb->width(), 200) << "image" << k;
            }
        }
    }
}

TEST(WideLayout, ATopicCardsCaptionKeepsClearOfItsChevron) {
    for (const QSize size : {QSize(640, 360), QSize(1280, 800), QSize(360, 640)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        ui_test::SizedSession wide(size, 1.0);
        Session& s = *wide.session;
        for (const char* page : {"Phu2_CulturalMy", "Ai2_CulturalTh", "Phu4_ActivityEN"}) {
            ASSERT_TRUE(s.host().open(page));
            s.host().settle();
            const QVariantList topics =
                s.host().controllers().front().declaration->textOperations();
            for (const QVariant& topic : topics) {
                const QString operation = topic.toMap()["operation"].toString();
                QQuickItem* card = ui_test::control(s, operation);
                QQuickItem* caption = nullptr;
                QQuickItem* chevron = nullptr;
                // A card is expected to show two texts. The one that is exactly the chevron sign
                // is taken as such and any other as the caption, so with a further text the last
                // one found would be measured.
                for (QQuickItem* text : ui_test::shownItems(card, "QQuickText"))
                    (text->property("text").toString() == "›" ? chevron : caption) = text;
                ASSERT_TRUE(caption && chevron) << page << " " << operation.toStdString();
                // The end of the drawn words, not of the item, which may be wider than its text. A
                // caption whose words end at x 300 needs its chevron at 308 or further right.
                const double captionEnd =
                    caption->mapToScene(QPointF(caption->property("contentWidth").toReal(), 0)).x();
                EXPECT_GE(chevron->mapToScene(QPointF(0, 0)).x() - captionEnd, 8)
                    << page << " " << operation.toStdString();
            }
        }
    }
}

// From 900 px wide an open topic stands beside the topic list, which marks the open topic
// and keeps its place as another is opened from it; beside it the topic's column leaves
// no empty band wider than 15 % of the window.
TEST(WideLayout, AnOpenTopicStandsBesideItsListOnAWideWindow) {
    const struct {
        QSize size;
        bool beside;
    } cases[] = {{{1280, 800}, true},
                 {{1024, 768}, true},
                 {{800, 1280}, false},
                 {{768, 1024}, false},
                 {{360, 640}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height());
        ui_test::SizedSession sized(c.size, 1.0);
        Session& s = *sized.session;
        ASSERT_TRUE(s.host().open("Ai1_NatureEN"));
        const QVariantList topics = s.host().controllers().front().declaration->textOperations();
        const QString second = topics.value(1).toMap().value("operation").toString();
        ASSERT_TRUE(s.tap(ui_test::control(s, second, true)));
        s.host().settle();
        QQuickItem* side = itemNamed(s.window().contentItem(), "sideList");
        ASSERT_NE(side, nullptr);
        EXPECT_EQ(side->isVisible(), c.beside);
        if (!c.beside) continue;

        // The list's cards, the open one marked.
        std::vector<platform::qt::TapControl*> cards;
        for (platform::qt::TapControl* control : s.host().controls()) {
            if (control->isVisible() && side->isAncestorOf(control)) cards.push_back(control);
        }
        ASSERT_EQ(cards.size(), static_cast<std::size_t>(topics.size()));
        for (std::size_t i = 0; i < cards.size(); ++i) {
            EXPECT_EQ(ui_test::accessible(cards[i], "selected") == "true", i == 1) << "card " << i;
        }

        // No band of the window from top to bottom stays empty: the list, then the topic.
        const double width = s.window().width();
        const QRectF below = side->mapRectToScene(QRectF(0, 0, side->width(), side->height()));
        EXPECT_LE(ui_test::emptyBands(s.window().contentItem(),
                                      QRectF(0, below.top(), width, below.height()))
                      .column,
                  0.15 * width);

        // Another topic opened from the list: the list stays where it was scrolled.
        side->setProperty("contentY", 10.0);
        const double scrolled = side->property("contentY").toDouble();
        cards[2]->activate();
        s.host().settle();
        EXPECT_EQ(side->property("contentY").toDouble(), scrolled);
        EXPECT_TRUE(cards[2]->property("open").toBool());
        // The panel of the topic left goes later: before the session and its fonts do.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

namespace {

// Where a screen's scrolling content starts on the window: below its header and bands.
double contentTop(QQuickItem* root) {
    double top = root->height();
    for (QQuickItem* list : ui_test::shownItems(root, "QQuickFlickable")) {
        // Not a gallery, which swipes across within the content.
        if (list->property("flickableDirection").toInt() == 1) continue;
        top = std::min(top, list->mapToScene(QPointF(0, 0)).y());
    }
    return top;
}

}  // namespace

// The band computation finds a run of the window that only backgrounds and cards reach,
// and counts nothing hidden, clear or clipped away as filling it.
TEST(WideLayout, EmptyBandsAreFoundBetweenWhatIsShown) {
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl::fromLocalFile(ui_test::fixture("EmptyBand.qml")));
    std::unique_ptr<QObject> made(component.create());
    auto* root = qobject_cast<QQuickItem*>(made.get());
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    const ui_test::EmptyBands whole = ui_test::emptyBands(root, QRectF(0, 0, 400, 300));
    EXPECT_EQ(whole.row, 160);
    EXPECT_EQ(whole.column, 0);
    // Below the title: the picture's half leaves the other half empty.
    const ui_test::EmptyBands below = ui_test::emptyBands(root, QRectF(0, 40, 400, 260));
    EXPECT_EQ(below.column, 200);
}

// On a tablet either way up, and on a small laptop, every menu and category page and
// open topics use the window: no band of it wider than 15 % of its width or height is
// left to the background below the header.
TEST(WideLayout, WideWindowsLeaveNoEmptyBand) {
    const struct {
        QSize size;
        double textScale;
    } windows[] = {{{1280, 800}, 1.0},
                   {{800, 1280}, 1.0},
                   {{1024, 768}, 1.0},
                   {{768, 1024}, 1.0},
                   {{1280, 800}, 2.0}};
    // Open topics, and every menu and page as it opens.
    struct Screen {
        QString scene;
        int topic;  // -1 for the scene as it opens
    };
    std::vector<Screen> screens = {
        {"Ai2_CulturalMy", 1}, {"Phu4_ActivityTh", 0}, {"Ai1_NatureEN", 2}};
    for (const QString& scene : guideScenes().catalogue)
        if (scene != QLatin1String("Splash")) screens.push_back({scene, -1});
    for (const auto& w : windows) {
        ui_test::SizedSession sized(w.size, w.textScale);
        Session& s = *sized.session;
        for (const auto& screen : screens) {
            SCOPED_TRACE(testing::Message()
                         << screen.scene.toStdString() << " topic " << screen.topic << " at "
                         << w.size.width() << "x" << w.size.height() << " x" << w.textScale);
            ASSERT_TRUE(s.host().open(screen.scene));
            s.host().settle();
            if (screen.topic >= 0) {
                const QVariantList topics =
                    s.host().controllers().front().declaration->textOperations();
                const QString topic = topics.value(screen.topic).toMap()["operation"].toString();
                ASSERT_TRUE(s.tap(ui_test::control(s, topic, true)));
                s.host().settle();
            }
            QQuickItem* root = s.window().contentItem();
            const double top = contentTop(root);
            const QRectF area(0, top, w.size.width(), w.size.height() - top);
            const ui_test::EmptyBands bands = ui_test::emptyBands(root, area);
            EXPECT_LE(bands.column, 0.15 * w.size.width()) << "an empty band from top to bottom";
            EXPECT_LE(bands.row, 0.15 * w.size.height()) << "an empty band from side to side";
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

namespace {

QStringList* bindingLoops = nullptr;

void collectBindingLoops(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (bindingLoops && message.contains(QLatin1String("Binding loop"))) *bindingLoops << message;
}

}  // namespace

// On a phone held sideways a page's title stands between its returns where it fits
// whole, at its own size; the panels a tap opens (the film's, the emergency numbers,
// a topic) lay themselves out at once: every scene of the catalogue, and what one tap
// on it shows, opens without a binding loop, with standard text and twice its size.
TEST(WideLayout, EverySceneOpensWithoutABindingLoopSideways) {
    for (const double textScale : {1.0, 2.0}) {
        SCOPED_TRACE(testing::Message() << "640x360 text x" << textScale);
        ui_test::SizedSession sideways(QSize(640, 360), textScale);
        Session& s = *sideways.session;
        QStringList loops;
        bindingLoops = &loops;
        const QtMessageHandler previous = qInstallMessageHandler(collectBindingLoops);
        for (const QString& scene : s.directory().catalogue) {
            devtools::walkScene(
                s, scene, 1, [&](const devtools::TapPath&) { s.host().settle(); },
                [](const devtools::TapPath&, const QString&) {});
        }
        qInstallMessageHandler(previous);
        bindingLoops = nullptr;
        const qsizetype count = loops.size();
        loops.removeDuplicates();
        EXPECT_TRUE(loops.isEmpty()) << count << " loops: " << loops.join("; ").toStdString();
    }
}
