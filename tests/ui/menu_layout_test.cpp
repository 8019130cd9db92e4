#include <gtest/gtest.h>

#include <QFont>
#include <QGuiApplication>
#include <QTextLayout>
#include <QTextOption>

#include "app/fonts.h"
#include "app/scene_directory.h"
#include "classes/guide_classes.h"
#include "platform/qt/tap_control.h"
#include "test_support.h"

using platform::qt::Session;
using platform::qt::TapControl;

namespace {

QRectF onWindow(QQuickItem* item) {
    return item->mapRectToScene(QRectF(QPointF(), item->size()));
}

// The lines a plain, word-wrapped Text lays its text out in, as Qt Quick does.
std::vector<std::pair<int, int>> lines(QQuickItem* text) {
    QTextLayout layout(text->property("text").toString(), text->property("font").value<QFont>());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    std::vector<std::pair<int, int>> out;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(text->width());
        out.emplace_back(line.textStart(), line.textStart() + line.textLength());
    }
    layout.endLayout();
    return out;
}

// The shown texts that keep names whole (WholeNameText), and the names they keep.
std::vector<std::pair<QQuickItem*, QStringList>> namedTexts(Session& s) {
    std::vector<std::pair<QQuickItem*, QStringList>> out;
    for (QQuickItem* text : ui_test::shownItems(s.window().contentItem(), "QQuickText")) {
        const QVariant names = text->property("names");
        if (names.isValid()) out.emplace_back(text, names.toStringList());
    }
    return out;
}

// The bottom of the lowest shown control of the running scene, on the window.
double lowestControl(Session& s) {
    double lowest = 0;
    for (TapControl* c : s.host().controls()) {
        if (c->actionable()) lowest = std::max(lowest, onWindow(c).bottom());
    }
    return lowest;
}

}  // namespace

// "Phu Khao Thong" (and "Aiyer Weng") stand whole on one line in the splash's and the
// main menus' titles and on the area cards, at every size a phone or a tablet shows
// them, with the text up to twice its size; and the text still fits its width.
TEST(MenuLayout, PlaceNamesStandWholeOnALine) {
    const struct {
        QSize window;
        double textScale;
    } sizes[] = {{{360, 640}, 1.0}, {{320, 568}, 2.0}, {{320, 568}, 1.5},
                 {{640, 360}, 1.0}, {{640, 360}, 2.0}, {{1280, 800}, 1.0}};
    for (const auto& size : sizes) {
        ui_test::SizedSession sized(size.window, size.textScale);
        Session& s = *sized.session;
        s.start();
        s.host().settle();
        for (const char* scene : {"", "Main_EN", "Main_My", "Main_TH"}) {
            if (*scene != '\0') {
                ASSERT_TRUE(s.requestOpen(QString::fromLatin1(scene)));
            }
            s.host().settle();
            const auto texts = namedTexts(s);
            EXPECT_FALSE(texts.empty());
            for (const auto& [text, names] : texts) {
                const QString shown = text->property("text").toString();
                SCOPED_TRACE(testing::Message()
                             << s.host().sceneName().toStdString() << " at " << size.window.width()
                             << "x" << size.window.height() << ", text x" << size.textScale
                             << ": \"" << shown.toStdString() << "\"");
                EXPECT_LE(text->property("contentWidth").toReal(), text->width() + 1);
                const auto laidOut = lines(text);
                // Names without a space are Thai: their line breaking is the text
                // engine's (thai_text_test.cpp).
                for (QString name : names) {
                    if (!name.contains(' ')) continue;
                    int start = shown.indexOf(name);
                    if (start < 0) start = shown.indexOf(QString(name).replace(' ', QChar(0x00A0)));
                    ASSERT_GE(start, 0) << name.toStdString();
                    const int end = start + name.size();
                    EXPECT_TRUE(std::any_of(
                        laidOut.begin(), laidOut.end(),
                        [&](auto line) { return line.first <= start && end <= line.second; }))
                        << name.toStdString() << " is split";
                }
            }
        }
    }
}

// On a tablet either way up the menus fill the window: the main menu's controls reach
// down to its foot, and the area menu's six categories fill the first screen; on a
// phone with large text the last controls keep a margin from the window's edge once
// scrolled to the end.
TEST(MenuLayout, MenusFillATabletAndKeepOffTheEdge) {
    for (QSize window : {QSize(800, 1280), QSize(1280, 800)}) {
        ui_test::SizedSession sized(window, 1.0);
        Session& s = *sized.session;
        for (const char* scene : {"Main_EN", "Main_TH", "AiMainEN", "PhuMainMy"}) {
            SCOPED_TRACE(testing::Message()
                         << scene << " at " << window.width() << "x" << window.height());
            ASSERT_TRUE(s.requestOpen(QString::fromLatin1(scene)));
            s.host().settle();
            if (std::string_view(scene).starts_with("Main")) {
                EXPECT_GE(lowestControl(s), window.height() - 64);
                EXPECT_LE(lowestControl(s), window.height() - 16);
                continue;
            }
            double lowestTile = 0;
            int tiles = 0;
            for (TapControl* c : s.host().controls()) {
                if (!c->actionable() || !c->property("category").isValid()) continue;
                ++tiles;
                lowestTile = std::max(lowestTile, onWindow(c).bottom());
            }
            EXPECT_EQ(tiles, 6);
            EXPECT_GE(lowestTile, 0.85 * window.height());
            EXPECT_LE(lowestTile, window.height());
        }
    }
    ui_test::SizedSession phone(QSize(320, 568), 2.0);
    Session& s = *phone.session;
    for (const char* scene : {"Main_EN", "Main_My", "AiMainTh", "PhuMainEN"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(s.requestOpen(QString::fromLatin1(scene)));
        s.host().settle();
        QQuickItem* list = nullptr;
        for (TapControl* c : s.host().controls()) {
            for (QQuickItem* item = c; item && !list && c->isVisible(); item = item->parentItem())
                if (item->inherits("QQuickFlickable")) list = item;
        }
        ASSERT_NE(list, nullptr);
        auto* content = list->property("contentItem").value<QQuickItem*>();
        const double end = list->property("contentHeight").toReal();
        double lastBottom = 0;
        for (TapControl* c : s.host().controls()) {
            if (!c->isVisible() || !list->isAncestorOf(c)) continue;
            lastBottom = std::max(lastBottom,
                                  c->mapRectToItem(content, QRectF(QPointF(), c->size())).bottom());
        }
        EXPECT_GE(end - lastBottom, 24) << "the last control is flush with the edge";
    }
}
