#include "pages/contacts.h"

#include <array>

namespace pages {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads a number's groups from `at`: digits, and hyphens between them with spaces
// around. Returns the end of the number, or `at` where none starts there.
std::size_t readNumber(std::string_view text, std::size_t at, std::string& digits,
                       std::string& shown) {
    digits.clear();
    shown.clear();
    std::size_t end = at;
    std::size_t i = at;
    while (i < text.size() && isDigit(text[i])) {
        while (i < text.size() && isDigit(text[i])) {
            digits += text[i];
            shown += text[i];
            ++i;
        }
        end = i;
        std::size_t j = i;
        while (j < text.size() && text[j] == ' ') ++j;
        if (j >= text.size() || text[j] != '-') break;
        ++j;
        while (j < text.size() && text[j] == ' ') ++j;
        if (j >= text.size() || !isDigit(text[j])) break;
        shown += '-';
        i = j;
    }
    const bool grouped = shown.find('-') != std::string::npos;
    const bool thai = digits.size() >= 9 && digits.size() <= 10 && digits[0] == '0';
    return grouped && thai ? end : at;
}

enum class Label { None, Phone, Fax };

// What the text before a number calls it. "โทรสาร" (fax) begins with "โทร" (telephone),
// which there is no telephone label.
Label labelIn(std::string_view before) {
    static constexpr std::array<std::string_view, 4> kFax{"Fax", "Faks", "โทรสาร", "แฟ็กซ์"};
    static constexpr std::array<std::string_view, 3> kPhone{"Tel", "โทรศัพท์", "โทร"};
    for (std::string_view label : kPhone) {
        for (std::size_t at = before.find(label); at != std::string_view::npos;
             at = before.find(label, at + 1)) {
            if (!before.substr(at + label.size()).starts_with("สาร")) return Label::Phone;
        }
    }
    for (std::string_view label : kFax) {
        if (before.find(label) != std::string_view::npos) return Label::Fax;
    }
    return Label::None;
}

// True where only a list's separators stand between two numbers: ", " or " ".
bool onlySeparators(std::string_view between) {
    return between.find_first_not_of(", ") == std::string_view::npos;
}

}  // namespace

std::vector<PhoneNumber> phoneNumbersIn(const std::vector<std::string>& texts) {
    std::vector<PhoneNumber> found;
    std::string digits, shown;
    for (const std::string& text : texts) {
        bool lastWasFax = false;
        std::size_t after = 0;  // where the text after the last number begins
        for (std::size_t i = 0; i < text.size();) {
            const bool starts = isDigit(text[i]) && (i == 0 || !isDigit(text[i - 1]));
            const std::size_t end = starts ? readNumber(text, i, digits, shown) : i;
            if (end == i) {
                ++i;
                continue;
            }
            // The label since the line or the last number, whichever is nearer.
            const std::size_t line = text.find_last_of("\r\n", i);
            const std::size_t from = line == std::string::npos || line < after ? after : line + 1;
            const std::string_view before = std::string_view(text).substr(from, i - from);
            const Label label = labelIn(before);
            const bool fax =
                label == Label::Fax || (label == Label::None && lastWasFax && from == after &&
                                        after > 0 && onlySeparators(before));
            if (!fax) {
                bool known = false;
                for (const PhoneNumber& number : found) known = known || number.dial == digits;
                if (!known) found.push_back({shown, digits});
            }
            lastWasFax = fax;
            after = end;
            i = end;
        }
    }
    return found;
}

std::string dialUrl(const PhoneNumber& number) {
    return "tel:" + number.dial;
}

std::string mapSearchUrl(std::string_view query) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "geo:0,0?q=";
    for (unsigned char c : query) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || isDigit(c) ||
                           c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

}  // namespace pages
