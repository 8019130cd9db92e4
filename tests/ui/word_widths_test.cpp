#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include "app/word_widths_qml.h"

// A title's widest word: the words split where a script's /\s+/ splits them, each
// measured in the application's font at the size asked for, as the titles' metrics did.

namespace {

double width(const QString& word, int pixelSize, bool bold) {
    QFont font;
    font.setBold(bold);
    font.setPixelSize(pixelSize);
    return QFontMetricsF(font).horizontalAdvance(word);
}

}  // namespace

TEST(WordWidths, TheWidestWordSplitAtAScriptsWhiteSpace) {
    app::WordWidths widths;
    struct Case {
        QString text;
        QString widest;  // "" for none
    };
    const Case cases[] = {
        {QStringLiteral("Hot  spring"), QStringLiteral("spring")},
        {QStringLiteral(" Bird\twatching\n"), QStringLiteral("watching")},
        // A no-break space and an ideographic space are white space to a script.
        {QStringLiteral("Ai\u00a0Chaloemprakiat"), QStringLiteral("Chaloemprakiat")},
        {QStringLiteral("Ai\u3000Halabala"), QStringLiteral("Halabala")},
        // A zero-width space is not: the line breaker's mark stays inside the word.
        {QStringLiteral("Sea\u200bofmist"), QStringLiteral("Sea\u200bofmist")},
        {QStringLiteral("ป่าฮาลาบาลา"), QStringLiteral("ป่าฮาลาบาลา")},
        {QString(), QString()},
        {QStringLiteral("   "), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const double expected = c.widest.isEmpty() ? 0.0 : width(c.widest, 17, true);
        EXPECT_DOUBLE_EQ(widths.widest(c.text, 17, true), expected);
        // Again, from what was kept.
        EXPECT_DOUBLE_EQ(widths.widest(c.text, 17, true), expected);
    }
}

// What is kept is kept a font: the same word at another size or weight is measured at it.
TEST(WordWidths, AWordKeptAtOneSizeIsMeasuredAgainAtAnother) {
    app::WordWidths widths;
    const QString word = QStringLiteral("Chaloemprakiat");
    for (const int pixelSize : {17, 34, 12}) {
        for (const bool bold : {true, false}) {
            SCOPED_TRACE(testing::Message() << pixelSize << " px, bold " << bold);
            EXPECT_DOUBLE_EQ(widths.widest(word, pixelSize, bold), width(word, pixelSize, bold));
        }
    }
    EXPECT_GT(widths.widest(word, 34, true), widths.widest(word, 17, true));
}
