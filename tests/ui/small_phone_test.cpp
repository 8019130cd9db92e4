#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <set>
#include <vector>

#include "devtools/crawl.h"
#include "devtools/search_shots.h"
#include "devtools/wait.h"

#include "platform/qt/hand_off_action.h"
#include "platform/qt/panel_action.h"
#include "platform/qt/tap_control.h"
#include "standins/silent_speaker.h"
#include "test_support.h"

// A small phone with large text: headers fold to one band as a screen scrolls on, the
// emergency numbers come first and stay put, the menus give their controls room.

namespace {

using platform::qt::Session;
using platform::qt::TapControl;

struct Window {
    QSize size;
    double scale;
};

QRectF onWindow(QQuickItem* item) {
    return item->mapRectToScene(QRectF(QPointF(), item->size()));
}

// The first shown Flickable under `item` that scrolls vertically, depth first.
QQuickItem* firstList(QQuickItem* item) {
    if (!item->isVisible()) return nullptr;
    if (item->inherits("QQuickFlickable") &&
        item->property("contentHeight").toReal() > item->height() + 1)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = firstList(child)) return found;
    }
    return nullptr;
}

// The top of the list on the window: where the header above it ends.
double headerBottom(QQuickItem* list) {
    return onWindow(list).top();
}

TapControl* showPanelControl(Session& s, const char* panel) {
    for (TapControl* c : s.host().controls()) {
        auto* show = ui_test::actionOf<platform::qt::PanelAction>(c);
        if (show && show->shown() && show->panel()->objectName() == panel && c->isVisible())
            return c;
    }
    return nullptr;
}

}  // namespace

// Category pages, area menus and the main menus fold their header into one band of at
// most 56 px as they scroll on, keeping a way back and the Emergency control, and
// bring it back as they scroll back.
TEST(SmallPhone, HeadersFoldToOneBandAsTheScreenScrollsOn) {
    const Window windows[] = {{{320, 568}, 2.0}, {{360, 640}, 1.5}, {{360, 640}, 1.0}};
    const char* scenes[] = {
        "Ai3_ImportantEventsEN", "Phu1_NatureTh", "AiMainEN", "PhuMainMy", "Main_EN", "Main_TH"};
    for (const Window& w : windows) {
        ui_test::SizedSession sized(w.size, w.scale);
        Session& s = *sized.session;
        for (const char* scene : scenes) {
            SCOPED_TRACE(testing::Message() << scene << " " << w.size.width() << "x"
                                            << w.size.height() << " x" << w.scale);
            ASSERT_TRUE(s.requestOpen(QString::fromLatin1(scene)));
            ui_test::settle(s);
            QQuickItem* list = firstList(s.host().root());
            // A screen that scrolls less than a band's height needs no fold.
            if (list == nullptr) continue;
            const double reach = list->property("contentHeight").toReal() - list->height();
            if (reach < 2 * 56) continue;
            list->setProperty("contentY", 0.5 * reach);
            ui_test::settle(s);
            const bool mainMenu = std::string_view(scene).starts_with("Main");
            // The main menu scrolls under its band; the others' lists start below it.
            double band = headerBottom(list);
            if (mainMenu) {
                band = 0;
                for (QQuickItem* r : ui_test::shownItems(s.host().root(), "QQuickRectangle")) {
                    if (r->property("title").isValid() && r->property("leading").isValid())
                        band = std::max(band, onWindow(r).bottom());
                }
            }
            EXPECT_GT(band, 0) << "no band";
            EXPECT_LE(band, 56) << "the folded header takes " << band;
            // In the band: the Emergency control and, but on a main menu, one way back.
            int emergencies = 0;
            int backs = 0;
            for (TapControl* c : s.host().controls()) {
                const QRectF r = onWindow(c);
                if (!c->actionable() || r.top() < 0 || r.bottom() > 56) continue;
                auto* show = ui_test::actionOf<platform::qt::PanelAction>(c);
                if (show && show->panel()->objectName() == "emergencyPanel")
                    ++emergencies;
                else
                    ++backs;
            }
            EXPECT_EQ(emergencies, 1) << "no Emergency control in the band";
            EXPECT_EQ(backs, mainMenu ? 0 : 1) << "one way back in the band";
            list->setProperty("contentY", 0.3 * reach);
            ui_test::settle(s);
            if (!mainMenu) {
                EXPECT_GT(headerBottom(list), 56) << "the header did not come back";
            }
        }
    }
}

// At 320 x 568 with twice the text size the four national numbers' Call controls are
// on the first screen; a refused call's note moves no entry; each office is one entry.
TEST(SmallPhone, EmergencyNumbersComeFirstAndStayPut) {
    const char* scenes[] = {"Main_EN", "AiMainMy", "Main_TH", "Phu2_CulturalEN"};
    ui_test::SizedSession sized(QSize(320, 568), 2.0);
    Session& s = *sized.session;
    for (const char* scene : scenes) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(s.requestOpen(QString::fromLatin1(scene)));
        ui_test::settle(s);
        ASSERT_TRUE(s.tap(showPanelControl(s, "emergencyPanel")));
        ui_test::settle(s);
        const auto calls = ui_test::shownControls<platform::qt::HandOffAction>(s);
        ASSERT_EQ(calls.size(), 7u);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_LE(onWindow(calls[i]).bottom(), 568) << "national number " << i;
        std::vector<QRectF> before;
        for (TapControl* c : calls) before.push_back(onWindow(c));
        ASSERT_TRUE(s.tap(calls[1]));
        ui_test::settle(s);
        for (std::size_t i = 0; i < calls.size(); ++i)
            EXPECT_EQ(onWindow(calls[i]), before[i]) << "call " << i << " moved";
        // The Phu Khao Thong office's two numbers stand in one entry.
        EXPECT_EQ(calls[5]->parentItem(), calls[6]->parentItem());
        EXPECT_NE(calls[4]->parentItem(), calls[5]->parentItem());
        s.pressKey(Qt::Key_Escape);
        ui_test::settle(s);
        EXPECT_TRUE(ui_test::shownControls<platform::qt::HandOffAction>(s).empty());
        EXPECT_EQ(s.host().sceneName(), scene);
    }
}

// The numbers a visitor in trouble reads: each emergency entry's label and its Call and
// Copy controls are set at body size or more (16 px at the standard text size), growing
// with the text size to 24 px at least, the four national numbers still on the first
// screen; the panel's own heading and note aside.
TEST(SmallPhone, EmergencyNumbersAreSetAtBodySizeOrMore) {
    const struct {
        Window window;
        int least;
    } cases[] = {{{{360, 640}, 1.0}, 16},
                 {{{640, 360}, 1.0}, 16},
                 {{{320, 568}, 2.0}, 24},
                 {{{1280, 800}, 1.5}, 24}};
    for (const auto& c : cases) {
        ui_test::SizedSession sized(c.window.size, c.window.scale);
        Session& s = *sized.session;
        for (const char* scene : {"Main_EN", "Main_My", "Main_TH"}) {
            SCOPED_TRACE(testing::Message()
                         << scene << " at " << c.window.size.width() << "x"
                         << c.window.size.height() << " text x" << c.window.scale);
            ASSERT_TRUE(s.requestOpen(QString::fromLatin1(scene)));
            ui_test::settle(s);
            ASSERT_TRUE(s.tap(showPanelControl(s, "emergencyPanel")));
            ui_test::settle(s);
            std::set<QQuickItem*> parts;
            const auto calls = ui_test::shownControls<platform::qt::HandOffAction>(s);
            for (TapControl* call : calls) parts.insert(call->parentItem());  // label, controls
            // The four national numbers stay on the first screen.
            ASSERT_GE(calls.size(), 4u);
            for (std::size_t i = 0; i < 4; ++i)
                EXPECT_LE(onWindow(calls[i]).bottom(), c.window.size.height()) << "number " << i;
            for (TapControl* copy : ui_test::shownControls<platform::qt::CopyAction>(s))
                parts.insert(copy);
            ASSERT_GE(parts.size(), 7u);
            for (QQuickItem* part : parts) {
                for (QQuickItem* text : ui_test::shownItems(part, "QQuickText")) {
                    EXPECT_GE(text->property("font").value<QFont>().pixelSize(), c.least)
                        << "\"" << text->property("text").toString().toStdString() << "\"";
                }
            }
            s.pressKey(Qt::Key_Escape);
            ui_test::settle(s);
        }
    }
}

// The main menu on a small phone: its picture a quarter of the window at most, every
// control within two screens; landscape, an area menu's first category in the top half.
TEST(SmallPhone, MenusGiveTheirControlsRoom) {
    const Window windows[] = {{{320, 568}, 2.0}, {{320, 568}, 1.0}, {{360, 640}, 1.5}};
    for (const Window& w : windows) {
        ui_test::SizedSession sized(w.size, w.scale);
        Session& s = *sized.session;
        for (const char* scene : {"Main_EN", "Main_My", "Main_TH"}) {
            SCOPED_TRACE(testing::Message() << scene << " " << w.size.width() << " x" << w.scale);
            ASSERT_TRUE(s.requestOpen(QString::fromLatin1(scene)));
            ui_test::settle(s);
            double picture = 0;
            for (QQuickItem* image : ui_test::shownItems(s.host().root(), "QQuickImage")) {
                if (image->property("source").toString().endsWith("hero_main.svg"))
                    picture = onWindow(image).height();
            }
            EXPECT_GT(picture, 0);
            EXPECT_LE(picture, w.size.height() / 4.0);
            // The two area cards' titles at one size.
            std::set<int> cardTitles;
            for (QQuickItem* t : ui_test::shownItems(s.host().root(), "QQuickText")) {
                const QVariant names = t->property("names");
                if (names.isValid() && names.toStringList().size() == 1)
                    cardTitles.insert(t->property("font").value<QFont>().pixelSize());
            }
            EXPECT_EQ(cardTitles.size(), 1u) << "the area cards' titles differ in size";
            for (TapControl* c : s.host().controls()) {
                if (c->actionable()) {
                    EXPECT_LE(onWindow(c).bottom(), 2 * w.size.height())
                        << ui_test::accessible(c, "name").toStdString();
                }
            }
        }
    }
    ui_test::SizedSession sideways(QSize(640, 360), 1.0);
    Session& s = *sideways.session;
    for (const char* scene : {"AiMainEN", "PhuMainTh"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(s.requestOpen(QString::fromLatin1(scene)));
        ui_test::settle(s);
        double first = 1e9;
        for (TapControl* c : s.host().controls()) {
            if (c->actionable() && c->property("category").isValid())
                first = std::min(first, onWindow(c).top());
        }
        EXPECT_LE(first, 180);
    }
}

namespace {

bool isLatinLetter(QChar c) {
    return c.isLetter() && c.unicode() < 0x0250;
}

// Adds each shown title (a bold, wrapped text: a card's, a heading's) of the window that
// breaks a line inside a Latin word, as "where at WxH xS: before|after".
void addLatinSplits(Session& s, const QString& where, const Window& w, std::set<QString>& splits) {
    for (QQuickItem* item : ui_test::shownItems(s.window().contentItem(), "QQuickText")) {
        if (!item->property("font").value<QFont>().bold() ||
            item->property("wrapMode").toInt() == 0 ||
            item->property("elide").toInt() != Qt::ElideNone)
            continue;
        const QString text = item->property("text").toString();
        for (int start : ui_test::lineStarts(item, text)) {
            if (start > 0 && start < text.size() && isLatinLetter(text[start - 1]) &&
                isLatinLetter(text[start]))
                splits.insert(QStringLiteral("%1 at %2x%3 x%4: %5|%6")
                                  .arg(where)
                                  .arg(w.size.width())
                                  .arg(w.size.height())
                                  .arg(w.scale)
                                  .arg(text.left(start), text.mid(start)));
        }
    }
}

}  // namespace

// Every title of every card and heading a Latin scene shows, and of its open topics, at
// 320 and 360 px with the text at 1, 1.5 and 2 times its size, and at 1024 x 768 (a small
// tablet, its topic list beside the open topic): no line starts inside a word. (A title
// sets a word wider than its line smaller, or its card gives it room.)
TEST(SmallPhone, LatinTitlesBreakBetweenWordsOnly) {
    const Window windows[] = {{{320, 568}, 1.0}, {{320, 568}, 1.5}, {{320, 568}, 2.0},
                              {{360, 640}, 1.0}, {{360, 640}, 1.5}, {{360, 640}, 2.0},
                              {{1024, 768}, 1.0}};
    std::set<QString> splits;
    for (const Window& w : windows) {
        ui_test::SizedSession sized(w.size, w.scale);
        Session& s = *sized.session;
        for (const QString& scene : s.directory().catalogue) {
            if (scene.endsWith(QLatin1String("Th")) || scene.endsWith(QLatin1String("TH")) ||
                scene == QLatin1String("Splash"))
                continue;
            devtools::walkScene(
                s, scene, 1,
                [&](const devtools::TapPath& path) {
                    s.host().settle();
                    addLatinSplits(s, path.scene + " " + path.label, w, splits);
                },
                [](const devtools::TapPath&, const QString&) {});
        }
    }
    for (const QString& split : splits) ADD_FAILURE() << qPrintable(split);
}

// The search's results, as the menus list them on a small phone with large text: their
// titles break between words too.
TEST(SmallPhone, SearchResultTitlesBreakBetweenWordsOnly) {
    const struct {
        const char* menu;
        const char* query;
    } searches[] = {{"Main_EN", "waterfall"},
                    {"Main_My", "air terjun"},
                    {"Main_My", "waterfall"},
                    {"AiMainEN", "festival"}};
    std::set<QString> splits;
    for (const Window& w : {Window{{320, 568}, 2.0}, Window{{360, 640}, 1.5}}) {
        ui_test::SizedSession sized(w.size, w.scale);
        Session& s = *sized.session;
        for (const auto& search : searches) {
            ASSERT_TRUE(s.requestOpen(QString::fromLatin1(search.menu)));
            ui_test::settle(s);
            ASSERT_TRUE(devtools::typeSearch(s, QString::fromUtf8(search.query)));
            ui_test::settle(s);
            addLatinSplits(s, QStringLiteral("%1 \"%2\"").arg(search.menu, search.query), w,
                           splits);
        }
    }
    for (const QString& split : splits) ADD_FAILURE() << qPrintable(split);
}

// At 320 x 568 with twice the text size: the no-voice note closes by its Close and by
// the back key, leaving the topic open; while reading, the player keeps its label and
// only one Stop shows.
TEST(SmallPhone, NotesCloseAndTheReadingBarKeepsItsLabel) {
    ui_test::SizedSession sized(QSize(320, 568), 2.0);
    Session& s = *sized.session;
    auto* speaker = dynamic_cast<standins::SilentSpeaker*>(&s.speaker());
    ASSERT_NE(speaker, nullptr);
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "Close");
        speaker->setVoices({});
        ASSERT_TRUE(devtools::openTopic(s, "Ai1_NatureEN", 0));
        ui_test::settle(s);
        ASSERT_TRUE(s.tap(ui_test::shownListen(s)));
        devtools::waitSeconds(s, 0);
        auto noteShown = [&] {
            for (QQuickItem* t : ui_test::shownItems(s.host().root(), "QQuickText"))
                if (t->property("text").toString().startsWith("No English voice")) return true;
            return false;
        };
        ASSERT_TRUE(noteShown());
        if (byKey) {
            s.pressKey(Qt::Key_Escape);
        } else {
            TapControl* close = nullptr;
            for (TapControl* c : s.host().controls())
                if (c->isVisible() && ui_test::accessible(c, "name") == "Close") close = c;
            ASSERT_NE(close, nullptr);
            ASSERT_TRUE(s.tap(close));
        }
        ui_test::settle(s);
        EXPECT_FALSE(noteShown());
        EXPECT_NE(ui_test::control(s, "open", true), nullptr) << "the topic closed too";
    }
    speaker->setVoices(standins::SilentSpeaker::kVoices);
    ASSERT_TRUE(devtools::openTopic(s, "Ai1_NatureEN", 0));
    ui_test::settle(s);
    ASSERT_TRUE(s.tap(ui_test::shownListen(s)));
    ui_test::settle(s);
    int stops = 0;
    bool label = false;
    for (QQuickItem* t : ui_test::shownItems(s.host().root(), "QQuickText")) {
        const QString text = t->property("text").toString();
        if (text == "Stop") ++stops;
        if (text == QString::fromUtf8("Reading aloud…") && t->width() > 0) label = true;
    }
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(label) << "the player lost its label";
}

namespace {

// The last item drawn at `point` (on the window) under `item`: a text, a picture, a
// filled rectangle or `control` itself (what it leaves clear shows what lies under it),
// in the order Qt Quick paints them, within what clips them.
void lastDrawnAt(QQuickItem* item, QPointF point, const QQuickItem* control, QQuickItem*& last) {
    if (!item->isVisible() || item->opacity() == 0) return;
    const bool inside = onWindow(item).contains(point);
    if (item->clip() && !inside) return;
    const bool draws =
        item == control || item->inherits("QQuickText") || item->inherits("QQuickImage") ||
        (item->inherits("QQuickRectangle") && item->property("color").value<QColor>().alpha() > 0);
    if (draws && inside) last = item;
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    for (QQuickItem* child : children) lastDrawnAt(child, point, control, last);
}

// The shown controls of the scene that something else is drawn over, at their middle or
// a quarter in from their corners, within what clips them.
QStringList coveredControls(Session& s) {
    QStringList covered;
    QQuickItem* root = s.window().contentItem();
    const QRectF window(QPointF(0, 0), s.window().size());
    for (TapControl* c : s.host().controls()) {
        // A topic's picture stays in reach where a part of it is covered.
        if (!c->isVisible() || !c->actionable() || c->operation().startsWith("image")) continue;
        QRectF seen = onWindow(c) & window;
        for (QQuickItem* p = c->parentItem(); p; p = p->parentItem())
            if (p->clip()) seen &= onWindow(p);
        if (seen.isEmpty()) continue;
        const QPointF quarter(seen.width() / 4, seen.height() / 4);
        for (const QPointF at :
             {seen.center(), seen.topLeft() + quarter, seen.bottomRight() - quarter,
              QPointF(seen.left() + quarter.x(), seen.bottom() - quarter.y()),
              QPointF(seen.right() - quarter.x(), seen.top() + quarter.y())}) {
            QQuickItem* last = nullptr;
            lastDrawnAt(root, at, c, last);
            if (last && last != c && !c->isAncestorOf(last)) {
                covered << ui_test::accessible(c, "name");
                break;
            }
        }
    }
    return covered;
}

}  // namespace

// At 320 x 568 with twice the text size, in every language: while a topic is read aloud
// the player and its steering, and where there is no voice the note, lie over no control
// of the topic.
TEST(SmallPhone, TheReadingPlayerAndTheNoVoiceNoteCoverNoControl) {
    ui_test::SizedSession sized(QSize(320, 568), 2.0);
    Session& s = *sized.session;
    auto* speaker = dynamic_cast<standins::SilentSpeaker*>(&s.speaker());
    ASSERT_NE(speaker, nullptr);
    for (const char* page :
         {"Ai1_NatureEN", "Ai1_NatureMy", "Ai1_NatureTh", "Phu2_CulturalMy", "Phu2_CulturalTh"}) {
        for (const bool voices : {true, false}) {
            SCOPED_TRACE(testing::Message() << page << (voices ? " reading" : " without a voice"));
            if (voices)
                speaker->setVoices(standins::SilentSpeaker::kVoices);
            else
                speaker->setVoices({});
            ASSERT_TRUE(devtools::openTopic(s, page, 0));
            ui_test::settle(s);
            EXPECT_TRUE(coveredControls(s).isEmpty())
                << "before: " << coveredControls(s).join(", ").toStdString();
            ASSERT_TRUE(s.tap(ui_test::shownListen(s)));
            devtools::waitSeconds(s, 0);
            ui_test::settle(s);
            const QStringList covered = coveredControls(s);
            EXPECT_TRUE(covered.isEmpty()) << "covered: " << covered.join(", ").toStdString();
        }
    }
    speaker->setVoices(standins::SilentSpeaker::kVoices);
}

namespace {

// The reading bar and its steering, as shown.
std::set<QQuickItem*> playerPanels(Session& s) {
    const QStringList panelControls = {
        "Stop reading aloud", "Berhenti membaca",    QString::fromUtf8("หยุดเสียงอ่าน"),
        "Previous part",      "Bahagian sebelumnya", QString::fromUtf8("ส่วนก่อนหน้า")};
    // The topic's Listen control is named as Stop while it reads.
    TapControl* listen = ui_test::shownListen(s);
    std::set<QQuickItem*> panels;
    for (TapControl* c : s.host().controls()) {
        if (c == listen || !c->isVisible() ||
            !panelControls.contains(ui_test::accessible(c, "name")))
            continue;
        // The steering's steps stand in a row of their own.
        QQuickItem* panel = c->parentItem();
        if (panel->inherits("QQuickRow")) panel = panel->parentItem();
        panels.insert(panel);
    }
    return panels;
}

// The texts of the reading bar and its steering that lie under one of their controls,
// by where their letters are drawn (a word wider than its room runs on past it).
QStringList textsUnderPlayerControls(Session& s) {
    QStringList under;
    for (QQuickItem* panel : playerPanels(s)) {
        std::vector<TapControl*> controls;
        for (TapControl* c : TapControl::under(panel))
            if (c->isVisible()) controls.push_back(c);
        for (QQuickItem* text : ui_test::shownItems(panel, "QQuickText")) {
            bool inControl = false;
            for (TapControl* c : controls) inControl = inControl || c->isAncestorOf(text);
            if (inControl) continue;
            const QRectF ink =
                text->mapRectToScene(QRectF(0, 0, text->property("contentWidth").toReal(),
                                            text->property("contentHeight").toReal()));
            for (TapControl* c : controls)
                if (onWindow(c).adjusted(1, 1, -1, -1).intersects(ink))
                    under << text->property("text").toString() + " under " +
                                 ui_test::accessible(c, "name");
        }
    }
    return under;
}

}  // namespace

// On small and wide windows, with standard and large text, in every language: no text
// of the reading bar or its steering lies under one of their controls, and they leave
// the topic's title and its Listen control in view.
TEST(SmallPhone, NoTextOfTheReadingPlayerLiesUnderItsControls) {
    for (const Window w : {Window{{320, 568}, 2.0}, Window{{360, 640}, 2.0},
                           Window{{360, 640}, 1.0}, Window{{640, 360}, 1.0}}) {
        ui_test::SizedSession sized(w.size, w.scale);
        Session& s = *sized.session;
        for (const char* page : {"Ai1_NatureEN", "Ai1_NatureMy", "Ai1_NatureTh"}) {
            SCOPED_TRACE(testing::Message() << page << " at " << w.size.width() << "x"
                                            << w.size.height() << " text x" << w.scale);
            ASSERT_TRUE(devtools::openTopic(s, page, 0));
            ui_test::settle(s);
            ASSERT_TRUE(s.tap(ui_test::shownListen(s)));
            devtools::waitSeconds(s, 0);
            ui_test::settle(s);
            const QStringList under = textsUnderPlayerControls(s);
            EXPECT_TRUE(under.isEmpty()) << under.join("; ").toStdString();
            TapControl* listen = ui_test::shownListen(s);
            ASSERT_NE(listen, nullptr);
            for (QQuickItem* panel : playerPanels(s))
                EXPECT_LE(onWindow(listen).bottom(), onWindow(panel).top())
                    << "the player lies over the topic's Listen";
        }
    }
}

namespace {

// Whether a shown text of the reading bar or its steering says the topic is being read
// aloud (`speaking`, as the language has it), drawn whole where it leads a line that its
// width cuts, and read so by a screen reader.
bool saysItReads(Session& s, const QString& speaking) {
    for (QQuickItem* panel : playerPanels(s)) {
        for (QQuickItem* text : ui_test::shownItems(panel, "QQuickText")) {
            const QString shown = text->property("text").toString();
            if (!shown.startsWith(speaking) ||
                !ui_test::accessible(text, "name").startsWith(speaking))
                continue;
            const QFontMetricsF metrics(text->property("font").value<QFont>());
            const bool whole = shown == speaking
                                   ? !text->property("truncated").toBool()
                                   : metrics.horizontalAdvance(speaking) <= text->width();
            if (whole) return true;
        }
    }
    return false;
}

}  // namespace

// While a topic is read aloud the player says so, in the page's language, also where it
// folds into one panel (a small phone with large text, a phone on its side).
TEST(SmallPhone, TheReadingPlayerSaysItReadsAlsoFolded) {
    const struct {
        const char* page;
        const char* speaking;
    } pages[] = {{"Ai1_NatureEN", "Reading aloud…"},
                 {"Ai1_NatureMy", "Sedang dibaca…"},
                 {"Ai1_NatureTh", "กำลังอ่านออกเสียง…"}};
    for (const Window w :
         {Window{{320, 568}, 2.0}, Window{{640, 360}, 1.0}, Window{{360, 640}, 1.0}}) {
        ui_test::SizedSession sized(w.size, w.scale);
        Session& s = *sized.session;
        for (const auto& p : pages) {
            SCOPED_TRACE(testing::Message() << p.page << " at " << w.size.width() << "x"
                                            << w.size.height() << " text x" << w.scale);
            ASSERT_TRUE(devtools::openTopic(s, p.page, 0));
            ui_test::settle(s);
            ASSERT_TRUE(s.tap(ui_test::shownListen(s)));
            devtools::waitSeconds(s, 0);
            ui_test::settle(s);
            EXPECT_TRUE(saysItReads(s, QString::fromUtf8(p.speaking)));
        }
    }
}

// On small phones and sideways, with standard and large text, in every language: the
// note that the device has no app for calls or maps, shown as each Call and Find of a
// topic is refused in turn, also while the topic is read aloud (the player folding as
// the note grows), lies over no control of the topic and under none of the player's.
TEST(SmallPhone, TheNoAppNoteCoversNoControl) {
    const struct {
        const char* page;
        int topic;
        bool reading;
    } topics[] = {{"Ai2_CulturalEN", 0, true}, {"Ai2_CulturalMy", 0, true},
                  {"Ai2_CulturalTh", 0, true}, {"Ai1_NatureEN", 1, false},
                  {"Ai1_NatureMy", 1, false},  {"Phu5_ServiceTh", 1, false}};
    for (const Window w : {Window{{320, 568}, 2.0}, Window{{360, 640}, 1.0},
                           Window{{360, 640}, 2.0}, Window{{640, 360}, 1.0}}) {
        ui_test::SizedSession sized(w.size, w.scale);
        Session& s = *sized.session;
        for (const auto& topic : topics) {
            ASSERT_TRUE(devtools::openTopic(s, topic.page, topic.topic));
            ui_test::settle(s);
            if (topic.reading) {
                ASSERT_TRUE(s.tap(ui_test::shownListen(s)));
                devtools::waitSeconds(s, 0);
                ui_test::settle(s);
            }
            const std::size_t handOffs =
                ui_test::shownControls<platform::qt::HandOffAction>(s).size();
            ASSERT_GE(handOffs, 2u) << topic.page << " " << topic.topic;
            for (std::size_t i = 0; i < handOffs; ++i) {
                SCOPED_TRACE(testing::Message()
                             << topic.page << " topic " << topic.topic
                             << (topic.reading ? " reading" : "") << ", refused " << i + 1 << " at "
                             << w.size.width() << "x" << w.size.height() << " text x" << w.scale);
                const auto shown = ui_test::shownControls<platform::qt::HandOffAction>(s);
                ASSERT_EQ(shown.size(), handOffs);
                ASSERT_TRUE(s.tap(shown[i]));
                devtools::waitSeconds(s, 0);
                ui_test::settle(s);
                const QStringList covered = coveredControls(s);
                EXPECT_TRUE(covered.isEmpty()) << "covered: " << covered.join(", ").toStdString();
            }
        }
    }
}
