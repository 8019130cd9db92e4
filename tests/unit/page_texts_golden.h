#pragma once

#include <string>
#include <string_view>

namespace testing_support {

// `text` between double quotes, readable and exact: `\r`, `\n`, `\t`, `\"` and `\\`
// escaped, any other control byte or byte of no UTF-8 character as `\xNN`, and the
// spaces that do not show as spaces (no-break, zero-width, ideographic …) as `\u{NNNN}`;
// every other character as it is. After each line feed a new line of the output
// begins, each quoted, led by `indent`.
std::string quotedLines(std::string_view text, std::string_view indent);

// What tests/golden/page_texts.txt holds: every text that each page's topics show, in
// the classes' order by name, then the topics' and the slots' order of each class.
std::string pageTextsGolden();

}  // namespace testing_support
