#include "pages/contacts.h"
#include "standins/recorded_apps.h"

#include <gtest/gtest.h>

namespace {

using pages::PhoneNumber;
using pages::phoneNumbersIn;

std::vector<std::string> shownOf(const std::vector<PhoneNumber>& numbers) {
    std::vector<std::string> shown;
    for (const PhoneNumber& number : numbers) shown.push_back(number.shown);
    return shown;
}

// The forms the pages' contact texts use, in the three languages.
TEST(PhoneNumbers, FindsTheTelephoneNumbersAndLeavesFaxesOut) {
    struct Case {
        std::string text;
        std::vector<std::string> numbers;
    };
    const Case cases[] = {
        {"11/8 Moo 2, Aiyerweng, Betong, Yala 95110. Tel.0-7328-5111. Fax.0-7328-5072.",
         {"0-7328-5111"}},
        {"Tel. 0 - 7328 - 5111\r\nFax. 0 - 7328 - 5072\r\n", {"0-7328-5111"}},
        // A list after one label: both are telephones.
        {"Contact information: Tel. 073-709725, 073-709726\r\n", {"073-709725", "073-709726"}},
        {"Tel. 073 - 709725, 073 - 709726", {"073-709725", "073-709726"}},
        // Malay, the labels run into the numbers.
        {"Betong, Yala 95110Telefon 0-7328-5111Faks 0-7328-5072\r\n", {"0-7328-5111"}},
        // Thai: โทรสาร (fax) begins with โทร (telephone).
        {"95110 โทรศัพท์ 0-7328-5111 โทรสาร 0-7328-5072", {"0-7328-5111"}},
        {"โทรศัพท์  0 - 7328 - 5111โทรสาร   0 - 7328 - 5072\r\n", {"0-7328-5111"}},
        // "Telephone, fax": a telephone still.
        {"ผู้ติดต่อสถานที่/โทร, แฟ็กซ์ 073-709725, 073-709726", {"073-709725", "073-709726"}},
        // A number with no label is a telephone; one listed after a fax is a fax.
        {"073-709726\r\n", {"073-709726"}},
        {"Fax 073-709725, 073-709726", {}},
        // A fax on its own line does not make the next line's number a fax.
        {"Fax.0-7328-5072\r\n0-7328-5111", {"0-7328-5111"}},
        // Not telephone numbers: postcodes, house numbers, heights, ranges, years.
        {"95110, 11/8 Moo 2, 2,038 meters, 2-3 meters, 10-15 minutes, 2562-2563", {}},
        // Not a number either: too short, or one group only.
        {"Call 073-7097 or 073709725", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(shownOf(phoneNumbersIn({c.text})), c.numbers) << c.text;
}

TEST(PhoneNumbers, GivesEachNumberOnceAcrossATopicsTexts) {
    const auto numbers = phoneNumbersIn({"Tel.0-7328-5111", "Tel. 0 - 7328 - 5111, 073-709725"});
    EXPECT_EQ(numbers, (std::vector<PhoneNumber>{{"0-7328-5111", "073285111"},
                                                 {"073-709725", "073709725"}}));
    EXPECT_EQ(pages::dialUrl(numbers[0]), "tel:073285111");
}

TEST(PhoneNumbers, AMapSearchCarriesThePlaceWhateverItsScript) {
    EXPECT_EQ(pages::mapSearchUrl("Hot Spring, Aiyerweng"),
              "geo:0,0?q=Hot%20Spring%2C%20Aiyerweng");
    EXPECT_EQ(pages::mapSearchUrl("น้ำ & ป่า?"),
              "geo:0,0?q=%E0%B8%99%E0%B9%89%E0%B8%B3%20%26%20%E0%B8%9B%E0%B9%88%E0%B8%B2%3F");
}

// The tools' record of hand-offs keeps the latest ones, in order, however many there were.
TEST(RecordedApps, KeepsTheLatestAddressesInOrder) {
    standins::RecordedApps apps;
    const std::size_t handed = standins::RecordedApps::kKept * 3 + 1;
    for (std::size_t i = 0; i < handed; ++i) apps.open("tel:" + std::to_string(i));
    ASSERT_EQ(apps.opened.size(), standins::RecordedApps::kKept);
    EXPECT_EQ(apps.opened.front(), "tel:" + std::to_string(handed - standins::RecordedApps::kKept));
    EXPECT_EQ(apps.opened.back(), "tel:" + std::to_string(handed - 1));
}

}  // namespace
