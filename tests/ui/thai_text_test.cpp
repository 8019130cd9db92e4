#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>

#include "app/fonts.h"
#include "app/scene_directory.h"
#include "classes/guide_classes.h"
#include "devtools/crawl.h"
#include "pages/page_classes.h"
#include "platform/qt/session.h"
#include "standins/devices.h"
#include "test_support.h"

namespace {

using platform::qt::Session;

// "Thai is a beautiful language", written as Thai is: with no spaces between words.
const QString kThai = QStringLiteral("ภาษาไทยเป็นภาษาที่สวยงามและมีประวัติศาสตร์ยาวนาน");

bool hasThai(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x0e00 && c.unicode() <= 0x0e7f; });
}

// The names and compounds that the guide's dictionary holds whole.
const QStringList& guideWords() {
    static const QStringList words = [] {
        QStringList found;
        QFile file(QStringLiteral(GUIDE_THAI_WORDS));
        if (!file.open(QIODevice::ReadOnly)) return found;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QString word = line.trimmed();
            if (!word.isEmpty() && !word.startsWith(QLatin1Char('#'))) found << word;
        }
        return found;
    }();
    return words;
}

// Where a line may break inside `text`, by Qt's line breaker.
std::vector<qsizetype> lineBreaks(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    std::vector<qsizetype> breaks;
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size();
         at = finder.toNextBoundary())
        breaks.push_back(at);
    return breaks;
}

// A listed word that a line of a Text item starts inside of.
struct Split {
    QString word;
    // Wider than the item's lines: no line break keeps it whole, the scene must make
    // room for it or its text smaller.
    bool widerThanALine;
};

// The listed words of `text` that a line starts inside of, in the lines `starts`.
std::vector<Split> splitWords(QQuickItem* item, const QString& text,
                              const std::vector<int>& starts) {
    const QFontMetricsF metrics(item->property("font").value<QFont>());
    const qreal width = item->width() - item->property("leftPadding").toReal() -
                        item->property("rightPadding").toReal();
    struct Occurrence {
        QString word;
        qsizetype at;
        bool split;
        bool widerThanALine;
    };
    std::vector<Occurrence> found;
    for (const QString& word : guideWords()) {
        for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
            const bool inside = std::any_of(starts.begin(), starts.end(), [&](int start) {
                return start > at && start < at + word.size();
            });
            found.push_back({word, at, inside, metrics.horizontalAdvance(word) > width});
        }
    }
    std::vector<Split> split;
    for (const Occurrence& o : found) {
        if (!o.split) continue;
        // Within a longer listed word wider than a line, which is named instead.
        const bool withinWider = std::any_of(found.begin(), found.end(), [&o](const auto& w) {
            return w.widerThanALine && w.word.size() > o.word.size() && w.at <= o.at &&
                   o.at + o.word.size() <= w.at + w.word.size();
        });
        if (!withinWider) split.push_back({o.word, o.widerThanALine});
    }
    return split;
}

}  // namespace

TEST(ThaiText, LineBreaksFallBetweenWordsWithoutSpaces) {
    const std::vector<qsizetype> breaks = lineBreaks(kThai);
    // ภาษา | ไทย | เป็น ...
    for (qsizetype at : {4, 7, 11})
        EXPECT_NE(std::find(breaks.begin(), breaks.end(), at), breaks.end()) << at;
}

TEST(ThaiText, TheLineBreakerKeepsEveryListedWordWhole) {
    ASSERT_GE(guideWords().size(), 10) << "no word list at " GUIDE_THAI_WORDS;
    for (const QString& word : guideWords()) {
        // Alone, and between two words the breaker knows.
        const QString context = QStringLiteral("ภาษา") + word + QStringLiteral("ภาษา");
        for (qsizetype at : lineBreaks(context)) {
            EXPECT_FALSE(at > 4 && at < 4 + word.size())
                << qPrintable(word) << " breaks after " << qPrintable(word.left(at - 4));
        }
    }
}

TEST(ThaiText, ALongThaiTextWrapsWithinItsWidth) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nText { width: 140; wrapMode: Text.WordWrap; "
        "textFormat: Text.PlainText; font.pixelSize: 16 }",
        QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    object->setProperty("text", kThai);
    EXPECT_GE(object->property("lineCount").toInt(), 3);
    EXPECT_LE(object->property("contentWidth").toReal(), 140.0);
}

// Thai reads as large as the Latin beside it: its consonants stand between the Latin
// x-height and cap height, not at the x-height, and its lines are no higher for it.
TEST(ThaiText, ThaiStandsBetweenTheLatinXHeightAndCapHeight) {
    // Large and unhinted, so that the heights are not rounded to whole pixels.
    QFont font = QGuiApplication::font();
    font.setPixelSize(160);
    font.setHintingPreference(QFont::PreferNoHinting);
    auto inkHeight = [&font](const QString& text) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        qreal height = 0;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QRawFont raw = run.rawFont();
            for (quint32 glyph : run.glyphIndexes())
                height = std::max(height, -raw.boundingRect(glyph).top());
        }
        return height;
    };
    const qreal x = inkHeight(QStringLiteral("x"));
    const qreal cap = inkHeight(QStringLiteral("H"));
    const qreal thai = inkHeight(QStringLiteral("น"));  // no nu, at the consonants' height
    EXPECT_GT(thai, x + (cap - x) / 3) << "x " << x << ", H " << cap << ", น " << thai;
    EXPECT_LT(thai, cap) << "x " << x << ", H " << cap << ", น " << thai;

    const QFontMetricsF latin(font);
    QFont thaiOnly = font;
    thaiOnly.setFamilies({QStringLiteral("Guide Sans Thai")});
    const QFontMetricsF thaiMetrics(thaiOnly);
    EXPECT_LE(thaiMetrics.height(), 1.12 * latin.height() + 1);
}

// Every Thai text of every state a tap reaches from a Thai scene (its topics, pictures
// and panels), at 1, 1.5 and 2 times the standard text size on phones' windows: no line
// starts inside a listed name or compound that fits on a line. One wider than its
// item's lines is split by any line breaker; those are printed.
struct Window {
    QSize size;
    double textScale;
};

class ThaiScenes : public testing::TestWithParam<Window> {};

TEST_P(ThaiScenes, NoLineEndSplitsAListedName) {
    const Window window = GetParam();
    const QFont standard = QGuiApplication::font();
    app::useBundledFonts(window.textScale);
    {
        Session session(guideClasses(), guideScenes(), standins::devices(), window.size);
        session.window().show();
        std::set<QString> laidOut;
        // Each once, though a topic list or a title shows in many states.
        std::set<QString> splits;
        std::set<QString> tooWide;
        QStringList scenes;
        for (const QString& scene : session.directory().catalogue) {
            if (scene.endsWith(QLatin1String("Th")) || scene.endsWith(QLatin1String("TH")) ||
                scene == QLatin1String("Splash"))
                scenes << scene;
        }
        for (const QString& scene : scenes) {
            devtools::walkScene(
                session, scene, 1,
                [&](const devtools::TapPath& path) {
                    session.host().settle();
                    for (QQuickItem* item :
                         ui_test::shownItems(session.window().contentItem(), "QQuickText")) {
                        const QString text = item->property("text").toString();
                        if (!hasThai(text)) continue;
                        laidOut.insert(text);
                        const std::vector<int> starts = ui_test::lineStarts(item, text);
                        if (item->property("elide").toInt() == 0 &&
                            item->property("maximumLineCount").toInt() >= 1000000) {
                            EXPECT_EQ(static_cast<int>(starts.size()),
                                      item->property("lineCount").toInt())
                                << "laid out otherwise than the scene: " << qPrintable(text);
                        }
                        const QString where =
                            QStringLiteral("%1 %2 (%3 px at %4 px): %5")
                                .arg(path.scene, path.label)
                                .arg(item->width())
                                .arg(item->property("font").value<QFont>().pixelSize())
                                .arg(text);
                        for (const Split& split : splitWords(item, text, starts)) {
                            if (split.widerThanALine) {
                                tooWide.insert(split.word + QStringLiteral(" in ") + where);
                            } else {
                                splits.insert(split.word + QStringLiteral(" split in ") + where);
                            }
                        }
                    }
                },
                [](const devtools::TapPath&, const QString&) {});
        }
        for (const QString& split : splits) ADD_FAILURE() << qPrintable(split);
        // Named, not failed: no dictionary keeps these whole.
        for (const QString& word : tooWide)
            std::printf("wider than its line: %s\n", qPrintable(word));
        // The walk laid out every caption and every line of every topic text of the Thai
        // pages.
        auto shown = [&laidOut](const QString& part) {
            return std::any_of(laidOut.begin(), laidOut.end(),
                               [&part](const QString& text) { return text.contains(part); });
        };
        for (const platform::ClassInfo* info : guideClasses().all()) {
            const pages::Page* page = pages::pageOf(info->name);
            if (page == nullptr ||
                !scenes.contains(QString::fromUtf8(page->scene.data(), page->scene.size())))
                continue;
            for (const pages::Topic& topic : page->topics) {
                const QString caption =
                    QString::fromUtf8(topic.caption.data(), topic.caption.size());
                EXPECT_TRUE(shown(caption)) << "not laid out: " << qPrintable(caption);
                for (std::size_t k = 0; k < topic.slotCount(); ++k) {
                    const QString text =
                        QString::fromUtf8(topic.texts[k].text.data(), topic.texts[k].text.size());
                    for (const QString& line : text.split(QRegularExpression("[\\r\\n]+"))) {
                        if (!line.trimmed().isEmpty()) {
                            EXPECT_TRUE(shown(line.trimmed()))
                                << "not laid out: " << qPrintable(line);
                        }
                    }
                }
            }
        }
    }
    QGuiApplication::setFont(standard);
}

INSTANTIATE_TEST_SUITE_P(Windows, ThaiScenes,
                         testing::Values(Window{{360, 640}, 1.0}, Window{{360, 640}, 1.5},
                                         Window{{360, 640}, 2.0}, Window{{320, 568}, 1.0},
                                         Window{{320, 568}, 1.5}, Window{{320, 568}, 2.0}),
                         [](const testing::TestParamInfo<Window>& info) {
                             return std::to_string(info.param.size.width()) + "x" +
                                    std::to_string(info.param.size.height()) + "_at_" +
                                    std::to_string(static_cast<int>(info.param.textScale * 10)) +
                                    "_tenths";
                         });
