/*
 * Writes out the texts of all page topics as one plain text that can be compared with a stored
 * copy. Each class is put on a bound page, its topics are opened in turn, and the texts then shown
 * are printed slot by slot. The quoting works character by character on decoded UTF-8, so readable
 * letters, Thai included, stay as they are while invisible or malformed content becomes visible
 * escapes.
 */
#include "page_texts_golden.h"

#include <cstdint>
#include <cstdio>

#include "bound_page.h"

namespace testing_support {

namespace {

// The code point of the UTF-8 character at `text[at]` and its length in bytes; a length
// of 0 where no well-formed character starts there.
std::pair<std::uint32_t, std::size_t> decode(std::string_view text, std::size_t at) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and spoil the
    // comparisons and shifts below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    if (length == 0 || at + length > text.size()) return {0, 0};
    // Keeps the payload bits of the lead byte, then adds six from each following byte: E0 B8 81
    // gives 0, then 0x38, then 0xE01.
    std::uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {0, 0};
        point = (point << 6) | (byte(at + i) & 0x3F);
    }
    // Smallest code point for each length, which rejects overlong forms: C0 80 decodes to 0, below
    // the 0x80 that two bytes need.
    static constexpr std::uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kShortest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return {0, 0};
    return {point, length};
}

// Spaces and marks that show as nothing or as a plain space.
bool unseen(std::uint32_t point) {
    return point == 0xA0 || point == 0xAD || (point >= 0x2000 && point <= 0x200F) ||
           (point >= 0x2028 && point <= 0x202F) || (point >= 0x205F && point <= 0x2064) ||
           point == 0x3000 || point == 0xFEFF;
}

std::string hex(unsigned value, int digits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
    return buffer;
}

}  // namespace

std::string quotedLines(std::string_view text, std::string_view indent) {
    std::string out(indent);
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const auto [point, length] = decode(text, i);
        if (length == 0) {
            out += "\\x" + hex(static_cast<unsigned char>(c), 2);
            // Moves on by one byte only, so a well-formed character right after the bad byte is
            // still recognised.
            ++i;
            continue;
        }
        i += length;
        switch (point) {
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n\"";
                // A newline that ends the text opens no further line, and the closing quote after
                // the loop is then left out. An empty text still gives a pair of quotes.
                if (i < text.size()) {
                    out += '\n';
                    out += indent;
                    out += '"';
                }
                continue;
            default:
                if (point < 0x20 || point == 0x7F)
                    out += "\\x" + hex(point, 2);
                else if (unseen(point))
                    out += "\\u{" + hex(point, 4) + "}";
                else
                    out.append(text.substr(i - length, length));
        }
    }
    if (text.empty() || text.back() != '\n') out += '"';
    return out + '\n';
}

std::string pageTextsGolden() {
    std::string out =
        "# Every text that each page's topics show, as its class sets them: a line with the\n"
        "# class, the topic's operation and the text slot, then the text between double\n"
        "# quotes, a quoted line for each of its lines. Escaped: \\r \\n \\t \\\" \\\\, other\n"
        "# control bytes as \\xNN, spaces that do not show as such as \\u{NNNN}.\n"
        "# Made by build/tests/page_texts_golden; tests/unit/page_texts_test.cpp compares.\n";
    for (const platform::ClassInfo* cls : systemClasses().all()) {
        BoundPage page(cls);
        for (const platform::OperationInfo* topic : page.topics()) {
            const auto shown = page.open(*topic);
            // Prints the topic's own slots in their listed order, leaving out what earlier topics
            // left on the same page.
            for (const std::string& slot : topic->texts) {
                out += '\n' + cls->name + ' ' + topic->name + ' ' + slot + '\n';
                out += quotedLines(shown.at(slot), "    ");
            }
        }
    }
    return out;
}

}  // namespace testing_support
