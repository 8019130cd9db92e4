/*
 * Checks what a visitor can see and use, working from the JSON reports that the driver gives of
 * the controls and texts on screen. One helper walks the catalogue and collects problems as
 * strings; three tests run it, in the standard look, in the dark palette and with doubled text in
 * a smaller window, each choosing which checks apply. The remaining tests examine the tools
 * themselves, on known colours, prepared scenes and the search hint. Palette and font belong to
 * the whole application, so the two walks that change them put them back.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/fonts.h"
#include "app/scene_directory.h"
#include "classes/guide_classes.h"
#include "devtools/crawl.h"
#include "devtools/driver.h"
#include "devtools/inspect.h"
#include "platform/qt/appearance.h"
#include "standins/devices.h"
#include "test_support.h"

namespace {

using platform::qt::Session;

// A reply that is no JSON object becomes an empty one, whose missing members read as false, 0 or
// an empty list.
QJsonObject ask(devtools::Driver& driver, const char* command) {
    return QJsonDocument::fromJson(driver.handle(QString::fromLatin1(command))).object();
}

// One character of the Thai block is enough, so a name that mixes Thai with Latin letters or
// digits passes.
bool hasThai(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x0E00 && c.unicode() <= 0x0E7F; });
}

// The comparison minds case, and the catalogue uses both endings: "Main_TH" for the main menu,
// "Th" for area menus and pages.
bool isThaiScene(const QString& scene) {
    return scene.endsWith(QLatin1String("Th")) || scene.endsWith(QLatin1String("TH"));
}

// Switches for the checks a walk can leave out. Control sizes and cut texts are checked whatever
// these say.
struct Checks {
    bool names = true;     // accessible names and roles, in the scene's language; texts read
    bool contrast = true;  // text against what it is drawn on
};

// Opens every scene and every state one tap reaches within it, and lists what a
// visitor could not use: unnamed or small controls, faint or cut text.
QStringList inspectAllScenes(Session& session, Checks checks) {
    devtools::Driver driver(session);
    QStringList problems;
    // The language chooser names each language in that language.
    const QStringList ownNames{"English", "Bahasa Melayu", "ไทย"};
    for (const QString& scene : session.directory().catalogue) {
        devtools::walkScene(
            session, scene, 1,
            [&](const devtools::TapPath& path) {
                // Without a tap label the place is the scene's name alone; otherwise the label
                // tells which tap led to the state.
                const QString where = scene + (path.label.isEmpty() ? "" : " after " + path.label);
                for (const QJsonValue value : ask(driver, "controls")["controls"].toArray()) {
                    const QJsonObject c = value.toObject();
                    if (!c["shown"].toBool()) continue;
                    const QString name = c["name"].toString();
                    const QString what = where + ": control \"" + name + "\"";
                    // Either side below 48 is enough: a control of 200 x 47 is reported.
                    if (c["width"].toDouble() < 48 || c["height"].toDouble() < 48) {
                        problems << what + QStringLiteral(" is %1 x %2")
                                               .arg(c["width"].toDouble())
                                               .arg(c["height"].toDouble());
                    }
                    if (!checks.names) continue;
                    if (name.trimmed().isEmpty()) problems << what + " has no name";
                    // A player's position bar is a slider; every other control a button.
                    const bool slider =
                        c["role"].toString() == "Slider" && c["operation"].toString() == "position";
                    if (c["role"].toString() != "Button" && !slider)
                        problems << what + " is no button";
                    // On a Thai scene a name without Thai letters is a problem, except for the
                    // chooser's own language names.
                    if (isThaiScene(scene) && !hasThai(name) && !ownNames.contains(name))
                        problems << what + " is not named in Thai";
                }
                for (const QJsonValue value : ask(driver, "texts")["texts"].toArray()) {
                    const QJsonObject t = value.toObject();
                    const QString what = where + ": text \"" + t["text"].toString() + "\"";
                    // A covered text is skipped before the other checks, so it is reported neither
                    // as unread nor as cut or faint.
                    if (t["covered"].toBool()) continue;
                    // Only text outside controls must carry its own name and role here; controls
                    // had theirs checked in the loop above.
                    if (checks.names && !t["inControl"].toBool() &&
                        (t["name"].toString().isEmpty() ||
                         (t["role"] != "Paragraph" && t["role"] != "Heading")))
                        problems << what + " is not read by a screen reader";
                    if (t["cut"].toBool()) problems << what + " is cut off";
                    // A null background leaves nothing to measure against, and its contrast would
                    // read as 0. The bound is strict: 4.5 passes, 4.48 does not.
                    if (checks.contrast && !t["background"].isNull() &&
                        t["contrast"].toDouble() < 4.5) {
                        problems << what +
                                        QStringLiteral(" has contrast %1 (%2 on %3)")
                                            .arg(t["contrast"].toDouble())
                                            .arg(t["color"].toString(), t["background"].toString());
                    }
                }
            },
            [](const devtools::TapPath&, const QString&) {});
    }
    // Two controls with the same name and size in one state give the same line twice.
    problems.removeDuplicates();
    return problems;
}

// Keeps a failure message readable by printing 40 problems at most; the callers print the full
// count beside it.
std::string firstOf(const QStringList& problems) {
    return problems.mid(0, 40).join('\n').toStdString();
}

}  // namespace

TEST(Accessibility, EveryControlIsANamedButtonLargeEnoughAndEveryTextReadable) {
    Session session(guideClasses(), guideScenes(), standins::devices(), QSize(360, 640));
    session.window().show();
    const QStringList problems = inspectAllScenes(session, {});
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " problems:\n" << firstOf(problems);
}

TEST(Accessibility, EveryTextKeepsItsContrastInTheDarkPalette) {
    platform::qt::Appearance::instance().setDark(true);
    QStringList problems;
    {
        // The block destroys the session before the palette is switched back.
        Session session(guideClasses(), guideScenes(), standins::devices(), QSize(360, 640));
        session.window().show();
        // Contrast keeps its default of true; only names, roles and reading by a screen reader are
        // left out.
        problems = inspectAllScenes(session, {.names = false});
    }
    // Left dark, the palette would carry over into later tests of the same process.
    platform::qt::Appearance::instance().setDark(false);
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " problems:\n" << firstOf(problems);
}

TEST(Accessibility, LayoutsReflowOnANarrowPhoneWithTwiceTheTextSize) {
    const QFont standard = QGuiApplication::font();
    // Set before the session is built, so that its scenes are laid out with the doubled text from
    // the start.
    app::useBundledFonts(2.0);
    QStringList problems;
    {
        Session session(guideClasses(), guideScenes(), standins::devices(), QSize(320, 568));
        session.window().show();
        // Leaves the two checks that depend on layout: control size and cut text.
        problems = inspectAllScenes(session, {.names = false, .contrast = false});
    }
    QGuiApplication::setFont(standard);
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " problems:\n" << firstOf(problems);
}

TEST(Accessibility, ContrastRatioMatchesKnownPairs) {
    // Black on white is the largest ratio, (1 + 0.05) / (0 + 0.05) = 21, and equal colours give 1.
    // The grey pair lies just under the 4.5 that the walks ask for.
    const struct {
        const char* a;
        const char* b;
        double ratio;
    } pairs[] = {{"#000000", "#ffffff", 21.0},
                 {"#777777", "#ffffff", 4.48},
                 {"#ffffff", "#ffffff", 1.0},
                 {"#0f3d2e", "#ffffff", 12.16}};
    for (const auto& pair : pairs) {
        EXPECT_NEAR(devtools::contrastRatio(QColor(pair.a), QColor(pair.b)), pair.ratio, 0.01)
            << pair.a << " on " << pair.b;
    }
}

TEST(Accessibility, DriverReportsFaintCutCoveredTextsAndSmallUnnamedControls) {
    Session session(ui_test::testClasses(), guideScenes(), standins::devices(), QSize(360, 640));
    session.window().show();
    devtools::Driver driver(session);
    ASSERT_TRUE(
        ask(driver, ("load " + ui_test::fixture("FaintAndCut.qml")).toUtf8().constData())["ok"]
            .toBool());
    // Keyed by the text itself, so the fixture's texts must differ from one another; a repeated
    // one would replace the earlier entry.
    QHash<QString, QJsonObject> texts;
    for (const QJsonValue value : ask(driver, "texts")["texts"].toArray())
        texts.insert(value["text"].toString(), value.toObject());

    EXPECT_LT(texts["Faint"]["contrast"].toDouble(), 4.5);
    EXPECT_GT(texts["Readable"]["contrast"].toDouble(), 12.0);
    EXPECT_FALSE(texts["Readable"]["cut"].toBool());
    EXPECT_TRUE(texts["Cut off at the end"]["cut"].toBool());
    EXPECT_TRUE(texts["Past the edge"]["cut"].toBool());
    EXPECT_TRUE(texts["Under the panel"]["covered"].toBool());
    // A covered text has no background to report, which is the null that inspectAllScenes tests
    // for.
    EXPECT_TRUE(texts["Under the panel"]["background"].isNull());

    // Takes the first control listed. With an empty list the width would read as 0 and fail the
    // check below.
    const QJsonObject control = ask(driver, "controls")["controls"].toArray().at(0).toObject();
    EXPECT_EQ(control["width"].toDouble(), 30);
    EXPECT_TRUE(control["name"].toString().isEmpty());
}

// A text is cut where any clipping item it stands in cuts it, however deep; what a
// list scrolls whole into its view is not.
TEST(Accessibility, DriverReportsTextsThatClippingItemsCut) {
    Session session(ui_test::testClasses(), guideScenes(), standins::devices(), QSize(360, 640));
    session.window().show();
    devtools::Driver driver(session);
    ASSERT_TRUE(
        ask(driver, ("load " + ui_test::fixture("ClippedTexts.qml")).toUtf8().constData())["ok"]
            .toBool());
    QHash<QString, bool> cut;
    for (const QJsonValue value : ask(driver, "texts")["texts"].toArray())
        cut.insert(value["text"].toString(), value["cut"].toBool());
    const struct {
        const char* text;
        bool cut;
    } cases[] = {{"Hint in two lines of the input", true},
                 {"Raised out of its frame", true},
                 {"In a list the frame cuts", true},
                 {"Scrolls into view", false}};
    for (const auto& c : cases) {
        // Without this, cut[] would add a false entry for an absent text, and the case that
        // expects false would pass unnoticed.
        ASSERT_TRUE(cut.contains(c.text)) << c.text;
        EXPECT_EQ(cut[c.text], c.cut) << c.text;
    }
}

// The search field's hint, wherever it stands: the driver calls it cut exactly where
// an item that clips it leaves part of it unseen (as the one-line input did where the
// hint needed two lines).
TEST(Accessibility, DriverSeesTheSearchHintAsItIsDrawn) {
    // Sizes and text scales vary so that the hint gets different room; no expected result is
    // listed, as each case works it out from the item geometry.
    const struct {
        const char* menu;
        QSize size;
        double scale;
    } cases[] = {{"Main_TH", {320, 568}, 1.0},
                 {"Main_EN", {320, 568}, 2.0},
                 {"AiMainMy", {360, 640}, 1.5},
                 {"Main_EN", {360, 640}, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.menu << " " << c.size.width() << " x" << c.scale);
        ui_test::SizedSession scaled(c.size, c.scale);
        Session& s = *scaled.session;
        ASSERT_TRUE(s.requestOpen(c.menu));
        auto* panel = s.host().root()->findChild<QQuickItem*>("searchPanel");
        ASSERT_NE(panel, nullptr);
        panel->setVisible(true);
        // Layout has to settle after the panel appears, or the positions measured below could be
        // out of date.
        ui_test::settle(s);
        QQuickItem* field = nullptr;
        for (QQuickItem* item : ui_test::shownItems(panel, "QQuickTextInput")) field = item;
        ASSERT_NE(field, nullptr);
        // The field's accessible description is the hint's wording, which finds the drawn hint in
        // any language without a copy of the text here.
        const QString hintText = ui_test::accessible(field, "description");
        QQuickItem* hint = nullptr;
        for (QQuickItem* item : ui_test::shownItems(panel, "QQuickText")) {
            if (item->property("text").toString() == hintText) hint = item;
        }
        ASSERT_NE(hint, nullptr) << "no hint shown";
        // Text can be taller than its item: with a height of 20 and a content height of 40, the
        // rectangle compared is 40 high.
        const QRectF drawn = hint->mapRectToScene(
            QRectF(0, 0, hint->width(),
                   std::max(hint->height(), hint->property("contentHeight").toReal())));
        bool sliced = false;
        for (QQuickItem* p = hint->parentItem(); p; p = p->parentItem()) {
            // Flickables do not count, as their content can be scrolled into view. Half a pixel of
            // slack absorbs rounding: an overhang of 0.4 passes, one of 0.6 counts as sliced.
            if (p->clip() && !p->inherits("QQuickFlickable") &&
                !p->mapRectToScene(QRectF(0, 0, p->width(), p->height()))
                     .adjusted(-0.5, -0.5, 0.5, 0.5)
                     .contains(drawn))
                sliced = true;
        }
        devtools::Driver driver(s);
        bool reported = false;
        for (const QJsonValue value : ask(driver, "texts")["texts"].toArray()) {
            // Compares only the first 60 characters of the hint, so a longer hint is looked for in
            // shortened form.
            if (value["text"].toString() == hintText.left(60)) reported = value["cut"].toBool();
        }
        // Equality catches both errors: a cut the driver misses and one it reports without cause.
        EXPECT_EQ(reported, sliced);
    }
}
