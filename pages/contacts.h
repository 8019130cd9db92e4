#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pages {

// A telephone number as a topic's texts show it.
struct PhoneNumber {
    std::string shown;  // as a visitor reads it: "0-7328-5111"
    std::string dial;   // its digits: "073285111"
    bool operator==(const PhoneNumber&) const = default;
};

// The telephone numbers the texts show, each once, in their order. A number is a Thai
// one of 9 or 10 digits that starts with 0, in groups joined by hyphens ("073-709725",
// "0-7328-5111", "0 - 7328 - 5111"). Fax numbers are left out: those after a fax label
// ("Fax", "Faks", "โทรสาร", "แฟ็กซ์") with no telephone label with it, and those listed
// after such a one. A telephone label ("Tel", "Telefon", "โทรศัพท์", "โทร") or none at
// all makes it a telephone number.
std::vector<PhoneNumber> phoneNumbersIn(const std::vector<std::string>& texts);

// What the visitor's own apps are handed: a number for the dialer, a search for the
// maps app ("geo:0,0?q=…", the query percent-encoded as UTF-8).
std::string dialUrl(const PhoneNumber& number);
std::string mapSearchUrl(std::string_view query);

}  // namespace pages
