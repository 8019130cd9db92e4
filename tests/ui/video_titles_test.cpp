#include <gtest/gtest.h>

#include <QAccessible>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>

#include "app/fonts.h"
#include "app/scene_directory.h"
#include "classes/guide_classes.h"
#include "devtools/inspect.h"
#include "platform/qt/tap_control.h"
#include "standins/devices.h"
#include "test_support.h"

using platform::qt::Session;

namespace {

// What the video panel shows at a moment of the film, on each main menu: the film
// itself has no words, so these are the only titles a visitor sees and hears.
struct Moment {
    const char* scene;
    double seconds;
    const char* title;
    const char* subtitle;
};

const Moment kMoments[] = {
    {"Main_EN", 0, "Aiyerweng and Phu Khao Thong", "Two subdistricts of the far south"},
    {"Main_EN", 5.5, "Aiyerweng", "Betong district, Yala province"},
    {"Main_EN", 10, "Phu Khao Thong", "Sukhirin district, Narathiwat province"},
    {"Main_My", 0, "Aiyer Weng dan Phu Khao Thong", "Dua subdaerah di hujung selatan"},
    {"Main_My", 5.5, "Aiyer Weng", "Daerah Betong, Wilayah Yala"},
    {"Main_My", 10, "Phu Khao Thong", "Daerah Sukhirin, Wilayah Narathiwat"},
    {"Main_TH", 0, "อัยเยอร์เวงและภูเขาทอง", "สองตำบลชายแดนภาคใต้"},
    {"Main_TH", 5.5, "อัยเยอร์เวง", "อำเภอเบตง จังหวัดยะลา"},
    {"Main_TH", 10, "ภูเขาทอง", "อำเภอสุคิริน จังหวัดนราธิวาส"},
};

// Opens the scene's video panel as a visitor does and puts the film at `seconds`.
void watchAt(Session& s, const Moment& m) {
    ASSERT_TRUE(s.requestOpen(QString::fromUtf8(m.scene)));
    ASSERT_TRUE(s.tap(ui_test::control(s, "OpenVDO")));
    QQuickItem* panel = s.focus().openOverlay();
    ASSERT_NE(panel, nullptr) << m.scene << ": the video panel is open";
    panel->setProperty("position", m.seconds);
    s.host().settle();
}

struct Read {
    QAccessible::Role role;
    QString name;
};

// What a screen reader can reach of the window: every shown element's role and name.
void readTree(QAccessibleInterface* node, std::vector<Read>& out) {
    if (node == nullptr || !node->isValid() || node->state().invisible) return;
    out.push_back({node->role(), node->text(QAccessible::Name)});
    for (int i = 0; i < node->childCount(); ++i) readTree(node->child(i), out);
}

bool reads(const std::vector<Read>& tree, QAccessible::Role role, const QString& name) {
    return std::any_of(tree.begin(), tree.end(),
                       [&](const Read& r) { return r.role == role && r.name == name; });
}

std::string where(const Moment& m) {
    return std::string(m.scene) + " at " + QString::number(m.seconds).toStdString() + " s";
}

}  // namespace

TEST(VideoTitles, ThePanelShowsAndReadsTheTitleOfTheMomentInTheMenusLanguage) {
    auto s = ui_test::makeSession();
    for (const Moment& m : kMoments) {
        watchAt(*s, m);
        std::vector<Read> tree;
        readTree(QAccessible::queryAccessibleInterface(&s->window()), tree);
        EXPECT_TRUE(reads(tree, QAccessible::Heading, QString::fromUtf8(m.title)))
            << where(m) << ": no heading \"" << m.title << "\"";
        EXPECT_TRUE(reads(tree, QAccessible::Paragraph, QString::fromUtf8(m.subtitle)))
            << where(m) << ": no paragraph \"" << m.subtitle << "\"";
        // The other moments' titles in this language are not shown with it.
        for (const Moment& other : kMoments) {
            if (std::string_view(other.scene) != m.scene || other.seconds == m.seconds) continue;
            EXPECT_FALSE(reads(tree, QAccessible::Paragraph, QString::fromUtf8(other.subtitle)))
                << where(m) << ": also reads \"" << other.subtitle << "\"";
        }
    }
}

// The film as a screen reader finds it: named by the title of the slide it shows, its
// subtitle its description, also while the drawn titles are away in the dip to black
// between two slides and while the visitor hides them full screen.
TEST(VideoTitles, AScreenReaderFindsTheSlidesTitleOnTheFilmAlsoWhileTheWordsAreAway) {
    struct Case {
        Moment moment;
        bool drawn;   // the slide's words are drawn at that moment
        bool hidden;  // full screen, the titles hidden by their control
    };
    const Case cases[] = {
        {kMoments[0], true, false},
        {{"Main_EN", 3.9, "Aiyerweng and Phu Khao Thong", "Two subdistricts of the far south"},
         false,
         false},
        {{"Main_EN", 4.1, "Aiyerweng", "Betong district, Yala province"}, false, false},
        {{"Main_My", 8.0, "Phu Khao Thong", "Daerah Sukhirin, Wilayah Narathiwat"}, false, false},
        {{"Main_TH", 7.9, "อัยเยอร์เวง", "อำเภอเบตง จังหวัดยะลา"}, false, false},
        {kMoments[8], false, true},
    };
    auto s = ui_test::makeSession();
    for (const Case& c : cases) {
        SCOPED_TRACE(where(c.moment) + (c.hidden ? ", titles hidden" : ""));
        watchAt(*s, c.moment);
        QQuickItem* panel = s->focus().openOverlay();
        ASSERT_NE(panel, nullptr);
        if (c.hidden) {
            panel->setProperty("fullScreenChosen", true);
            panel->setProperty("titlesShown", false);
            s->host().settle();
        }
        std::vector<Read> tree;
        readTree(QAccessible::queryAccessibleInterface(&s->window()), tree);
        const QString title = QString::fromUtf8(c.moment.title);
        EXPECT_EQ(reads(tree, QAccessible::Heading, title), c.drawn) << "the drawn title";
        auto* film = panel->findChild<QQuickItem*>(QStringLiteral("film"));
        ASSERT_NE(film, nullptr);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(film);
        ASSERT_NE(read, nullptr);
        EXPECT_FALSE(read->state().invisible);
        EXPECT_EQ(read->role(), QAccessible::Animation);
        EXPECT_EQ(read->text(QAccessible::Name), title);
        EXPECT_EQ(read->text(QAccessible::Description), QString::fromUtf8(c.moment.subtitle));
        EXPECT_TRUE(reads(tree, QAccessible::Animation, title)) << "the film is not reached";
    }
}

// Each title is drawn whole beside or under its picture, with twice the text size on a narrow
// phone too: not cut off, not run out of the window, not hidden under anything.
TEST(VideoTitles, EveryTitleFitsWithTwiceTheTextSizeOnANarrowPhone) {
    const QFont standard = QGuiApplication::font();
    app::useBundledFonts(2.0);
    {
        Session s(guideClasses(), guideScenes(), standins::devices(), QSize(320, 568));
        s.window().show();
        for (const Moment& m : kMoments) {
            watchAt(s, m);
            QQuickItem* panel = s.focus().openOverlay();
            ASSERT_NE(panel, nullptr);
            const QRectF panelRect = panel->mapRectToScene(QRectF(QPointF(), panel->size()));
            int found = 0;
            for (const QJsonValue value : devtools::shownTextsJson(s)) {
                const QJsonObject t = value.toObject();
                // Place names are drawn with no-break spaces, to keep them whole.
                const QString text = t["text"].toString().replace(QChar(0x00A0), ' ');
                // The menu's own cards say the areas' names too, under the panel, and its
                // title (in Thai the first title's words) above it.
                if (t["inControl"].toBool()) continue;
                const QPointF centre(t["x"].toDouble() + t["width"].toDouble() / 2,
                                     t["y"].toDouble() + t["height"].toDouble() / 2);
                if (!panelRect.contains(centre)) continue;
                if (text != QString::fromUtf8(m.title) && text != QString::fromUtf8(m.subtitle))
                    continue;
                ++found;
                EXPECT_FALSE(t["cut"].toBool())
                    << where(m) << ": \"" << text.toStdString() << "\" is cut off";
                EXPECT_FALSE(t["covered"].toBool())
                    << where(m) << ": \"" << text.toStdString() << "\" is covered";
            }
            EXPECT_EQ(found, 2) << where(m) << ": the title and the subtitle are shown";
        }
    }
    QGuiApplication::setFont(standard);
}

// The film's picture on its own opaque ground, whole on the window, with no title,
// heading or control over it, and not shrunk to a stamp to make room for them: on
// phones upright, with the text up to twice its size; sideways it fills the window.
TEST(VideoTitles, NothingLiesOverTheFilmAtAnyTextSize) {
    struct Case {
        QSize window;
        double textScale;
    };
    const Case cases[] = {{{320, 568}, 2.0}, {{320, 568}, 1.5}, {{360, 640}, 2.0},
                          {{360, 640}, 1.0}, {{640, 360}, 1.0}, {{640, 360}, 2.0}};
    const QFont standard = QGuiApplication::font();
    for (const Case& c : cases) {
        app::useBundledFonts(c.textScale);
        Session s(guideClasses(), guideScenes(), standins::devices(), c.window);
        s.window().show();
        for (const char* scene : {"Main_EN", "Main_My", "Main_TH"}) {
            SCOPED_TRACE(testing::Message() << scene << " at " << c.window.width() << "x"
                                            << c.window.height() << ", text x" << c.textScale);
            watchAt(s, {scene, 0, "", ""});
            QQuickItem* panel = s.focus().openOverlay();
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->property("color").value<QColor>().alpha(), 255)
                << "the menu shows through the panel";
            auto* film = panel->findChild<QQuickItem*>(QStringLiteral("film"));
            ASSERT_NE(film, nullptr);
            const QRectF picture = film->mapRectToScene(QRectF(QPointF(), film->size()));
            if (panel->property("fullScreen").toBool()) {
                // A phone on its side shows the film full screen, its titles over its foot
                // on a shade (VideoPlayer's tests).
                EXPECT_EQ(picture, QRectF(QPointF(), QSizeF(c.window)));
                continue;
            }
            EXPECT_TRUE(QRectF(QPointF(), QSizeF(c.window)).contains(picture)) << "off the window";
            EXPECT_GE(picture.width(), 0.45 * c.window.width()) << "the film is a stamp";
            EXPECT_NEAR(picture.width() / picture.height(), 16.0 / 9.0, 0.02);
            // The panel is opaque: only its own texts and controls can lie over the film.
            for (QQuickItem* text : ui_test::shownItems(panel, "QQuickText")) {
                const QRectF r = text->mapRectToScene(
                    QRectF(0, 0, std::max(text->width(), text->property("contentWidth").toReal()),
                           std::max(text->height(), text->property("contentHeight").toReal())));
                EXPECT_FALSE(r.intersects(picture))
                    << "\"" << text->property("text").toString().toStdString()
                    << "\" lies over the film";
            }
            for (platform::qt::TapControl* control : s.host().controls()) {
                if (!control->actionable()) continue;
                const QRectF r = control->mapRectToScene(QRectF(QPointF(), control->size()));
                EXPECT_FALSE(r.intersects(picture))
                    << control->operation().toStdString() << " lies over the film";
            }
        }
    }
    QGuiApplication::setFont(standard);
}
