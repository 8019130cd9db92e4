#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pages {

// A number a visitor in trouble calls: Thailand's national ones, then each telephone
// number of the two subdistrict offices as the guide's texts give them (their faxes
// left out).
struct EmergencyNumber {
    std::string_view kind;  // "touristPolice", "medical", "police", "fire" or "office"
    std::string_view area;  // "ai" or "phu" for an office; empty for a national one
    std::string shown;      // as a visitor reads it: "1155", "0-7328-5111"
    std::string url;        // "tel:…"
};

const std::vector<EmergencyNumber>& emergencyNumbers();

}  // namespace pages
