/*
 * Builds one list of numbers to dial: the four national ones first, then those found in the two
 * offices' English contact texts. It is filled on the first call and not changed afterwards, so
 * callers such as the search index can keep pointers to its entries.
 */
#include "pages/emergency_numbers.h"

#include "pages/contacts.h"
#include "pages/content/en/ai1_nature_en.h"
#include "pages/content/shared_texts.h"

namespace pages {

const std::vector<EmergencyNumber>& emergencyNumbers() {
    static const std::vector<EmergencyNumber> numbers = [] {
        std::vector<EmergencyNumber> list;
        // The kinds are string literals, so the views stored in the entries stay valid after this
        // array is gone.
        const std::pair<std::string_view, const char*> national[] = {
            {"touristPolice", "1155"}, {"medical", "1669"}, {"police", "191"}, {"fire", "199"}};
        for (const auto& [kind, number] : national)
            list.push_back({kind, {}, number, std::string("tel:") + number});
        // The offices' own contact texts, as their pages show them.
        const std::pair<std::string_view, std::string_view> offices[] = {
            {"ai", content::ControlAi1_NatureEN::kContactOffice},
            {"phu", content::kPhuOfficeContactEN}};
        for (const auto& [area, text] : offices) {
            for (const PhoneNumber& number : phoneNumbersIn({std::string(text)}))
                list.push_back({"office", area, number.shown, dialUrl(number)});
        }
        return list;
    }();
    return numbers;
}

}  // namespace pages
