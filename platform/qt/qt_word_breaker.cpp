/*
 * Finds word starts with Qt's boundary finder and returns them as code point indexes into the
 * UTF-32 input.
 */
#include "platform/qt/qt_word_breaker.h"

#include <QString>
#include <QTextBoundaryFinder>

namespace platform::qt {

std::vector<std::size_t> QtWordBreaker::wordStarts(std::u32string_view text) const {
    // Qt counts UTF-16 units: each code point's first unit maps back to it.
    const QString s = QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
    std::vector<std::size_t> pointAt(static_cast<std::size_t>(s.size()) + 1, text.size());
    std::size_t point = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        pointAt[static_cast<std::size_t>(i)] = point;
        // A high surrogate leaves the count alone, so both units of its pair share an index:
        // U+1F600 then "a" maps to 0, 0, 1.
        if (!(s[i].isHighSurrogate() && i + 1 < s.size())) ++point;
    }
    std::vector<std::size_t> starts;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, s);
    for (qsizetype at = finder.position(); at >= 0 && at < s.size(); at = finder.toNextBoundary()) {
        // Boundaries that only end a word are skipped: "ab cd" gives 0 and 3.
        if (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem)
            starts.push_back(pointAt[static_cast<std::size_t>(at)]);
    }
    return starts;
}

}  // namespace platform::qt
