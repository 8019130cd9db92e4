#include "pages/text_layout.h"

#include <gtest/gtest.h>

#include "pages/content/en/ai1_nature_en.h"
#include "pages/content/my/phu6_preparation_my.h"
#include "pages/content/th/ai1_nature_th.h"
#include "pages/content/th/ai5_service_th.h"

namespace {

using pages::DrawnText;
using pages::drawnText;
using namespace pages::content;

// A text is drawn as its label line, where an empty line follows its first line, and
// its body without the empty lines at its top and bottom; both byte for byte as the
// text holds them.
TEST(TextLayout, DrawsTheLabelLineApartAndEvensOutTheEmptyLines) {
    struct Case {
        std::string_view text;
        DrawnText drawn;
    };
    const Case cases[] = {
        {ControlAi1_NatureEN::kFeature1,
         {"Feature", "It’s the wildest and biggest rainforest of Malay Peninsular"}},
        // A body that begins with a blank keeps it; inner line breaks and blanks stay.
        {ControlAi1_NatureTh::kTorist4, {"ข้อมูลนักท่องเที่ยว", " สามารถเที่ยวได้ตลอดทั้งปี"}},
        {ControlAi1_NatureTh::kContactOffice,
         {"ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์",
          "องค์การบริหารส่วนตำบลอัยเยอร์เวง 11/8 หมู่ที่ 2 ตำบลอัยเยอร์เวง อำเภอเบตง จังหวัดยะลา "
          "95110 \r\nโทรศัพท์ 0-7328-5111 \r\nโทรสาร 0-7328-5072"}},
        // A transport entry: two empty lines, then its title line, which no empty line
        // follows: no label line.
        {Ai5_ServiceTh::kTransport1,
         {"", "1. รถไฟ \r\nลักษณะ: กทม-ยะลา\r\nที่ตั้ง: สถานีรถไฟยะลาตรงข้างธนาคารกรุงไทย"}},
        {Ai5_ServiceTh::kRestaurants, {"ร้านอาหาร", Ai5_ServiceTh::kRestaurants.substr(31)}},
        // A heading with no empty line under it is body, and an empty line inside stays.
        {Ai5_ServiceTh::kOtherServices, {"", Ai5_ServiceTh::kOtherServices}},
        // Two heading lines before the empty line: no label line either.
        {Phu6_ReadyMy::kFeature2, {"", Phu6_ReadyMy::kFeature2}},
        // Bare line feeds, blanks on the empty lines, and nothing but breaks.
        {"Feature\n \t\nBody\n", {"Feature", "Body"}},
        {"\r\n\r\n", {"", ""}},
        {"", {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const DrawnText drawn = drawnText(c.text);
        EXPECT_EQ(drawn.label, c.drawn.label);
        EXPECT_EQ(drawn.body, c.drawn.body);
        // Each is a part of the text itself.
        if (!drawn.body.empty()) {
            EXPECT_GE(drawn.body.data(), c.text.data());
            EXPECT_LE(drawn.body.data() + drawn.body.size(), c.text.data() + c.text.size());
        }
    }
}

}  // namespace
