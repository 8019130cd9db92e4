/*
 * Supplies the Thai text of a page on transport, lodging, food and other services as constant
 * data. Its topics differ in size, from one text slot to four, and long lists are divided over
 * several slots shown in turn. Unlike a page whose pictures all take their topic's caption, it
 * adds a table of captions for single pictures. Topics, borrowed gallery and captions meet in one
 * content table, from which each controller object builds its elements.
 */
#pragma once

#include <string_view>

#include "pages/content/en/phu5_service_en.h"
#include "pages/topic_page.h"

namespace pages::content {

// The Service page of Phu Khao Thong in Thai. Its returns keep their English
// names in every language and open the menus of the page's own language.
class Phu5_ServiceTh : public platform::Controller {
  public:
    // The leading line breaks set this piece apart, and no blank line follows its first line. To
    // the search index it therefore has no heading: bodyStartOf skips the leading breaks, counts
    // one break after "1. รถไฟ:" where it needs two, and returns 0.
    static constexpr std::string_view kTransport1 =
        "\r\n\r\n1. รถไฟ:\r\n- เลขขบวนรถ: 171\r\n- เลขขบวนรถ.: 37\r\n";
    // The road numbers are separated by an en dash, which the search index does not take for a
    // hyphen. It reads two numbers, 4057 and 4062; with a plain hyphen they would be joined into
    // the single number 40574062.
    static constexpr std::string_view kTransport2 =
        "\r\n\r\n2. รถยนต์\r\nสายหลักจากสุไหงโกลก  \r\n1.สายสุไหงโกลก – แว้ง – บูเก๊ะตา – ภูเขาทอง(ถนนสาย "
        "4057 – 4062)";
    static constexpr std::string_view kTransport3 =
        "\r\n\r\n3. เครื่องบิน \r\nสายการบินที่ให้บริการ\r\n- ไทยสมายล์\r\n- นกแอร์\r\n- ไทยแอร์เอเชีย\r\n- "
        "ไทยไลอ้อนแอร์\r\n- บางกอกแอร์เวย์\r\n- การบินไทย\r\n- ไทยแอร์เอเชีย";
    static constexpr std::string_view kTransport4 =
        "\r\n\r\n4. รถทัวร์ \r\n(สถานีขนส่งผู้โดยสารสายใต้)\r\nรถโดยสารปรับอากาศชั้น 1(วีไอพี) : 32 "
        "ที่นั่ง\r\nกรุงเทพมหานคร – สุไหงโกลก\r\nรถโดยสารปรับอากาศชั้น 1 : 50 ที่นั่ง\r\nกรุงเทพมหานคร – "
        "สุไหงโกลก";
    // The number that opens this text is part of the string, as it is in the homestay and farm
    // stay texts, so the three have to keep their order in the slots text2_1 to text2_3.
    static constexpr std::string_view kResorts =
        "1. รีสอร์ท\r\n- รีสอร์ทในตำบลภูเขาทอง สอบถามที่องค์การบริหารส่วนตำบลภูเขาทอง\r\nที่ตั้ง(แผนที่): "
        "ตำบลภูเขาทอง อำเภอสุคิริน จังหวัดนราธิวาส 96190\r\nชื่อผู้ติดต่อสถานที่/โทร, แฟ็กซ์ 073-709725, "
        "073-709726\r\n";
    static constexpr std::string_view kHomestays =
        "2. โฮมสเตย์\r\n- โฮมสเตย์ในตำบลภูเขาทอง สอบถามที่องค์การบริหารส่วนตำบลภูเขาทอง\r\nที่ตั้ง(แผนที่) "
        "ตำบลภูเขาทอง อำเภอสุคิริน จังหวัดนราธิวาส 96190\r\nชื่อผู้ติดต่อสถานที่/โทร, แฟ็กซ์ 073-709725, "
        "073-709726\r\n";
    static constexpr std::string_view kFarmStay =
        "3.ฟาร์มสเตย์ \r\nฟาร์มสเตย์ในตำบลภูเขาทอง สอบถามที่องค์การบริหารส่วนตำบลภูเขาทอง\r\nที่ตั้ง(แผนที่): "
        "ตำบลภูเขาทอง อำเภอสุคิริน จังหวัดนราธิวาส 96190\r\nชื่อผู้ติดต่อสถานที่/โทร, แฟ็กซ์ 073-709725, "
        "073-709726\r\n";
    static constexpr std::string_view kRestaurants =
        "ร้านอาหารไทยพุทธ\r\n- สอบถามร้านอาหารได้ที่องค์การบริหารส่วนตำบลภูเขาทอง โทรศัพท์ 073-709725, "
        "073-709726\r\nตั้งอยู่ที่ ต.สุคิริน อ.สุคิริน จ.นราธิวาส";
    static constexpr std::string_view kOtherServices =
        "บริการอื่นๆ\r\n1.การซ่อมต่างๆ\r\n2.ปั้มน้ำมัน\r\n3.จุดบริการ "
        "ATM\r\n4.ที่แลกเงิน\r\n5.ตำรวจท่องเที่ยว\r\n6.บริการสุขภาพ\r\n- "
        "โรงพยาบาลส่งเสริมสุขภาพตำบลในตำบลภูเขาทอง\r\nสอบถามที่องค์การบริหารส่วนตำบลภูเขาทอง โทรศัพท์ "
        "073-709725, 073-709726\r\n7.สัญญาณเครือข่ายโทรศัพท์การสื่อสารระบบสัญญาณโทรศัพท์หลายระบบ เช่น AIS , "
        "Truemove , Dtac แต่ไม่ครอบคลุมทุกพื้นที่ในตำบล";

    // The topics fill 4, 3, 1 and 1 slots, so code that walks the texts has to ask each topic for
    // its count, as the search index does with slotCount(). The empty third strings mean that no
    // topic here names a place.
    static constexpr Topic kTopics[] = {
        {"Transport_1",
         "การเดินทาง",
         "",
         {{"text1_1", kTransport1},
          {"text1_2", kTransport2},
          {"text1_3", kTransport3},
          {"text1_4", kTransport4}}},
        {"Hotel_2",
         "ที่พัก",
         "",
         {{"text2_1", kResorts}, {"text2_2", kHomestays}, {"text2_3", kFarmStay}}},
        {"Restoren_3", "ร้านอาหาร", "", {{"text3_1", kRestaurants}}},
        {"Other_4", "บริการอื่นๆ", "", {{"text_Feature4", kOtherServices}}},
    };
    // The gallery: the English page's, the same pictures of the same topics, each
    // captioned by its topic's caption here where it has no caption of its own
    // (kCaptions).
    static constexpr const auto& kGallery = Phu5_ServiceEN::kGallery;
    // Keyed by the picture's file name, so the names here have to stay equal to those in the
    // English gallery.
    static constexpr PictureCaption kCaptions[] = {
        {"service_phu_2_farm_stay.svg", "ฟาร์มสเตย์"},
        {"service_phu_3_thai_food.svg", "อาหารไทย"},
        {"service_phu_4_health_centre.svg", "โรงพยาบาลส่งเสริมสุขภาพตำบล"},
    };
    // Designated initializers have to follow the order in which PageContent declares its fields,
    // so captions comes after gallery.
    static constexpr PageContent kContent{
        .topics = kTopics, .gallery = kGallery, .captions = kCaptions};

    PageElements elements{kContent};
};

}  // namespace pages::content
