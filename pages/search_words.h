#pragma once

#include <span>
#include <string_view>

namespace pages {

// A word or phrase a traveller types for what the guide names otherwise, and the
// guide's own words (separated by '|') that it finds instead, in the same language.
// Every guide word is one the texts or captions hold, so a visitor's word leads only
// to topics that exist.
struct VisitorWord {
    std::string_view language;  // "EN", "My" or "Th"
    std::string_view words;
    std::string_view guideWords;
};

std::span<const VisitorWord> visitorWords();

// The words that find an entry of the emergency panel (separated by '|'), by the
// entry's kind ("touristPolice", "medical", "police", "fire", "office") and, for an
// office, its area and its place's name: the place alone finds the place's topics, not
// its office ("aiyerweng" is not "aiyerweng office").
struct EmergencyWords {
    std::string_view language;
    std::string_view kind;
    std::string_view area;
    std::string_view words;
    std::string_view place = {};
};

std::span<const EmergencyWords> emergencyWords();

}  // namespace pages
