#include "app/word_widths_qml.h"

#include <QFontMetricsF>
#include <QStringView>
#include <algorithm>

namespace app {

namespace {

// The titles are the guide's own; the bound only keeps the measure of other texts
// from growing without end.
constexpr qsizetype kMostWords = 8192;

// White space as a script's \s: Unicode's space separators, the line and paragraph
// separators, the ASCII controls \t \n \v \f \r and the byte-order mark.
bool isScriptSpace(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x09 && u <= 0x0d) || u == 0xfeff || u == 0x2028 || u == 0x2029 ||
           c.category() == QChar::Separator_Space;
}

}  // namespace

qreal WordWidths::widest(const QString& text, int pixelSize, bool bold) {
    QFont font;
    font.setBold(bold);
    if (pixelSize > 0) font.setPixelSize(pixelSize);
    if (count_ > kMostWords) {
        measured_.clear();
        count_ = 0;
    }
    QHash<QString, qreal>& widths = measured_[font];
    const QFontMetricsF metrics(font);
    qreal most = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isScriptSpace(text[i])) continue;
        if (i > start) {
            const QString word = text.mid(start, i - start);
            auto found = widths.constFind(word);
            if (found == widths.constEnd()) {
                found = widths.insert(word, metrics.horizontalAdvance(word));
                ++count_;
            }
            most = std::max(most, *found);
        }
        start = i + 1;
    }
    return most;
}

}  // namespace app
