/*
 * Splits a text into label and body by finding its lines, dropping blank ones at both ends and
 * testing whether the second remaining line is blank. Both parts are views, so the text's storage
 * must outlive them.
 */
#include "pages/text_layout.h"

#include <vector>

namespace pages {

namespace {

struct Line {
    std::size_t begin, end;  // its content, without its break
};

// The text's lines: a break is CR LF, a bare LF or a bare CR.
std::vector<Line> linesOf(std::string_view text) {
    std::vector<Line> lines;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back({begin, i});
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        begin = i + 1;
    }
    // The last line has no break after it, so even an empty text yields one line.
    lines.push_back({begin, text.size()});
    return lines;
}

bool blank(std::string_view text, const Line& line) {
    return text.substr(line.begin, line.end - line.begin).find_first_not_of(" \t") ==
           std::string_view::npos;
}

}  // namespace

DrawnText drawnText(std::string_view text) {
    const std::vector<Line> lines = linesOf(text);
    std::size_t first = 0, last = lines.size();
    while (first < lines.size() && blank(text, lines[first])) ++first;
    while (last > first && blank(text, lines[last - 1])) --last;
    if (first == last) return {};
    DrawnText drawn;
    std::size_t body = first;
    if (first + 1 < last && blank(text, lines[first + 1])) {
        drawn.label = text.substr(lines[first].begin, lines[first].end - lines[first].begin);
        body = first + 1;
        while (blank(text, lines[body])) ++body;
    }
    drawn.body = text.substr(lines[body].begin, lines[last - 1].end - lines[body].begin);
    return drawn;
}

}  // namespace pages
