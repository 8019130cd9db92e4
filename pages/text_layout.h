#pragma once

#include <string_view>

namespace pages {

// How a topic's text is drawn: its label line (the kind of text it is: "Feature",
// "ลักษณะ", "Contact person") apart from its body, and without the empty lines at its
// top and bottom. A label line is a text's first line where an empty line follows it.
// Both are parts of the text, byte for byte; for drawing only, as the text itself is
// what its slot holds and what is read aloud.
struct DrawnText {
    std::string_view label;  // "" for none
    std::string_view body;
    bool operator==(const DrawnText&) const = default;
};

DrawnText drawnText(std::string_view text);

}  // namespace pages
