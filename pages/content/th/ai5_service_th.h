/*
 * Supplies the Thai texts for transport, lodging, food and other services. Transport and lodging
 * spread four texts each over four slots, while the last two topics put a whole list into one. The
 * pictures come from the English page, and kCaptions gives some of them a Thai caption that takes
 * the place of the topic's. kContent joins topics, gallery and captions and initialises elements.
 */
#pragma once

#include <string_view>

#include "pages/content/en/ai5_service_en.h"
#include "pages/topic_page.h"

namespace pages::content {

// The Service page of Aiyerweng in Thai. Its returns keep their English
// names in every language and open the menus of the page's own language.
class Ai5_ServiceTh : public platform::Controller {
  public:
    // Starts with two line breaks and carries its own number, as the next three do. The numbers
    // are plain text, so reordering the transport slots in kTopics means renumbering the texts by
    // hand.
    static constexpr std::string_view kTransport1 =
        "\r\n\r\n1. รถไฟ \r\nลักษณะ: กทม-ยะลา\r\nที่ตั้ง: สถานีรถไฟยะลาตรงข้างธนาคารกรุงไทย\r\n";
    static constexpr std::string_view kTransport2 =
        "\r\n\r\n2. รถยนต์\r\nลักษณะ:ยะลา-เบตง\r\nที่ตั้ง:ตั้งอยู่ที่ตลาดนัดเสรีริมถนนรถไฟ ยะลา\r\n";
    static constexpr std::string_view kTransport3 =
        "\r\n\r\n3. เครื่องบิน \r\nลักษณะ:กทม-หาดใหญ่\r\nที่ตั้ง:สนามบินหาดใหญ่\r\nสนามบิน "
        "\r\nลักษณะ:สนามบินเบตงหรือสนามบินหาดใหญ่\r\nที่ตั้ง:อยู่ที่บริการขนส่งแห่งประเทศไทยตั้งอยู่ในอำเภอเมืองเบตง "
        "ยะลา\r\n";
    static constexpr std::string_view kTransport4 =
        "\r\n\r\n4. รถทัวร์ \r\nลักษณะ:หาดใหญ่-เบตง\r\nตั้ง:อยู่ที่บริการขนส่งแห่งประเทศไทยตั้งอยู่ในอำเภอเมืองเบตง "
        "ยะลา\r\n";
    static constexpr std::string_view kResorts =
        "1.รีสอร์ท\r\n-ริมธารเดอะแคมป์ปิ้งรีสอร์ท\r\n-ทะเลหมอกรีสอร์ท\r\n-บ้านสวนรีสอร์ท ณ "
        "ทะเลหมอกอัยเยอร์เวง\r\n-คูลแค้มปิ้งรีสอร์ท\r\n";
    static constexpr std::string_view kGuestHouse =
        "2.เกสเฮาส์\r\nสอบถามที่องค์การบริหารส่วนตำบลอัยเยอร์เวง โทรศัพท์ 0-7328-5111\r\nที่ตั้ง: "
        "ตำบลอัยเยอร์เวง\r\nอำเภอเบตง\r\nจังหวัดยะลา 95110";
    // The Thai counterpart of kAiHomestayText, which the English and Malay pages share. This page
    // has its own text, so a change to the homestay contact has to be made in both places.
    static constexpr std::string_view kHomestays =
        "3.โฮมสเตย์\r\nสอบถามที่องค์การบริหารส่วนตำบลอัยเยอร์เวง โทรศัพท์ 0-7328-5111\r\nที่ตั้ง: ตำบลอัยเยอร์เวง "
        "อำเภอเบตง จังหวัดยะลา 95110\r\n";
    // The office's telephone number occurs six times in this class: once each in the guest house,
    // homestay, tent and other-services texts, and twice in kRestaurants.
    static constexpr std::string_view kTent =
        "4.เต้น\r\nสอบถามที่องค์การบริหารส่วนตำบลอัยเยอร์เวง โทรศัพท์ 0-7328-5111";
    static constexpr std::string_view kRestaurants =
        "ร้านอาหาร\r\n\r\n1.จุดชิมกาแฟโบราณ หมู่ 3 บ้าน ก.ม. 36\r\nชื่อผู้ติดต่อสถานที่ / โทร "
        "องค์การบริหารส่วนตำบลอัยเยอร์เวง โทรศัพท์ 0-7328-5111\r\n2.ร้านพิซซ่าปลานิล "
        "อัยเยอร์เวง\r\nชื่อผู้ติดต่อสถานที่ / โทร องค์การบริหารส่วนตำบลอัยเยอร์เวง โทรศัพท์ 0-7328-5111";
    static constexpr std::string_view kOtherServices =
        "บริการอื่นๆ\r\n1.การซ่อมต่างๆ\r\n2.ปั้มน้ำมัน\r\n3.จุดบริการ "
        "ATM\r\n4.ที่แลกเงิน\r\n5.ตำรวจท่องเที่ยว\r\n6.บริการสุขภาพ\r\n- "
        "โรงพยาบาลส่งเสริมสุขภาพตำบลในตำบลอัยเยอร์เวง\r\nสอบถามที่องค์การบริหารส่วนตำบลอัยเยอร์เวง โทรศัพท์ "
        "0-7328-5111\r\n7.สัญญาณเครือข่ายโทรศัพท์\r\n- AIS\r\n- Truemove\r\n- Dtac\r\n\r\nที่ตั้ง:หมู่บ้าน "
        "กม.9";

    // Slot names follow the pattern text, topic, underscore, position, so text2_3 is the third
    // lodging text. The last topic departs from it and uses text_Feature4.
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
         {{"text2_1", kResorts},
          {"text2_2", kGuestHouse},
          {"text2_3", kHomestays},
          {"text2_4", kTent}}},
        {"Restoren_3", "ร้านอาหาร", "", {{"text3_1", kRestaurants}}},
        {"Other_4", "บริการอื่นๆ", "", {{"text_Feature4", kOtherServices}}},
    };
    // The gallery: the English page's, the same pictures of the same topics, each
    // captioned by its topic's caption here where it has no caption of its own
    // (kCaptions).
    static constexpr const auto& kGallery = Ai5_ServiceEN::kGallery;
    // Rows are matched by picture file name, not by topic key. The first four tell apart the four
    // ways of travel, which share a single topic. The numbers go from 6 to 8: a picture without a
    // row falls back to its topic's caption.
    static constexpr PictureCaption kCaptions[] = {
        {"service_ai_1_train.svg", "รถไฟ"},         {"service_ai_2_car.svg", "รถยนต์"},
        {"service_ai_3_plane.svg", "เครื่องบิน"},      {"service_ai_4_bus.svg", "รถทัวร์"},
        {"service_ai_5_resort.svg", "รีสอร์ท"},       {"service_ai_6_homestay.svg", "โฮมสเตย์"},
        {"service_ai_8_services.svg", "บริการทั่วไป"},
    };
    // Designated initialisers have to follow the order in which PageContent declares its members,
    // so captions stays last.
    static constexpr PageContent kContent{
        .topics = kTopics, .gallery = kGallery, .captions = kCaptions};

    PageElements elements{kContent};
};

}  // namespace pages::content
