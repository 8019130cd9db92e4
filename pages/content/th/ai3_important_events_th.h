/*
 * Supplies the Thai texts for a fruit festival, a herb garden and two local specialities. Each of
 * the four topics has three texts of its own, with none shared, so an edit to a constant stays
 * within its topic. kContent combines these topics with the English page's gallery, held by
 * reference, and initialises elements. The topic keys are what link the two, so they have to agree
 * with the keys in the English gallery.
 */
#pragma once

#include <string_view>

#include "pages/content/en/ai3_important_events_en.h"
#include "pages/topic_page.h"

namespace pages::content {

// The Important-events page of Aiyerweng in Thai.
class ControlAi3_TeskalTh : public platform::Controller {
  public:
    static constexpr std::string_view kFeature1 =
        "ลักษณะ\r\n\r\nงานเทศกาลประจำปีในฤดูผลไม้ ชาวบ้านเก็บผลไม้จากสวนของตนเอง "
        "ให้นักท่องเที่ยวได้ชิมผลไม้ปลอดสารแบบบุฟเฟต์\r\n\r\n";
    // Gives no date, only the fruit season, and asks visitors to check the schedule first. The
    // text thus holds from year to year without an edit.
    static constexpr std::string_view kTorist1 =
        "ข้อมูลนักท่องเที่ยว\r\n\r\nจัดขึ้นทุกปีในช่วงฤดูผลไม้ ควรตรวจสอบกำหนดการก่อนเดินทาง\r\n\r\n";
    static constexpr std::string_view kContact1 =
        "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nกลุ่มวิสาหกิจชุมชนกลุ่มแม่บ้านเกษตรกร ตำบลอัยเยอร์เวง อำเภอเบตง "
        "จังหวัดยะลา องค์การบริหารส่วนตำบลอัยเยอร์เวง 11/8 หมู่ที่ 2 ตำบลอัยเยอร์เวง อำเภอเบตง จังหวัดยะลา 95110 "
        "โทรศัพท์ 0-7328-5111 โทรสาร 0-7328-5072\r\n";
    static constexpr std::string_view kFeature2 =
        "ลักษณะ\r\n\r\nสวนสมุนไพรหายาก มีข้อมูลเกี่ยวกับสมุนไพรให้นักท่องเที่ยว\r\n\r\n";
    static constexpr std::string_view kTorist2 =
        "ข้อมูลนักท่องเที่ยว\r\n\r\nสวนสมุนไพรอยู่ระหว่างทางไปต้นไม้ยักษ์\r\n\r\n";
    // Differs from kContact1 by a single extra space, yet it is a separate constant. A change to
    // the group or the office has to be made in both.
    static constexpr std::string_view kContact2 =
        "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nกลุ่มวิสาหกิจชุมชนกลุ่มแม่บ้านเกษตรกร  ตำบลอัยเยอร์เวง อำเภอเบตง "
        "จังหวัดยะลา องค์การบริหารส่วนตำบลอัยเยอร์เวง 11/8 หมู่ที่ 2 ตำบลอัยเยอร์เวง อำเภอเบตง จังหวัดยะลา 95110 "
        "โทรศัพท์ 0-7328-5111 โทรสาร 0-7328-5072\r\n";
    static constexpr std::string_view kFeature3 =
        "ลักษณะ\r\n\r\nเป็นกาแฟโบราณที่ผลิตด้วยเครื่องตำโบราณมีรสเข้มข้น อร่อยติดใจ หอมติดปาก\r\n\r\n";
    // The village named here also appears in the third string of topic 3 and in kRestaurants of
    // Ai5_ServiceTh. If the coffee stop moves, all three need the change.
    static constexpr std::string_view kTorist3 =
        "ข้อมูลนักท่องเที่ยว\r\n\r\nนักท่องเที่ยวสามารถแวะชิมได้ที่หมู่ 3 บ้าน ก.ม. 36\r\n\r\n";
    // The numbers are written with spaces around the hyphens, so a search for the form used in
    // kContact1 does not find them.
    static constexpr std::string_view kContact3 =
        "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nองค์การบริหารส่วนตำบลอัยเยอร์เวง 11/8 หมู่ที่ 2 ตำบลอัยเยอร์เวง "
        "อำเภอเบตง จังหวัดยะลา 95110โทรศัพท์  0 - 7328 - 5111โทรสาร   0 - 7328 - 5072\r\n";
    static constexpr std::string_view kFeature4 =
        "ลักษณะ\r\n\r\nพิซซ่าหน้าปลานิล ปลานิลเลี้ยงในบ่อน้ำไหล จึงไม่มีกลิ่นคาวและกลิ่นดิน "
        "มีขายที่อัยเยอร์เวงแห่งเดียว\r\n\r\n";
    // Works together with kContact4: visitors are asked to call 30 minutes ahead, and the contact
    // tells them where to get the number to call.
    static constexpr std::string_view kTorist4 =
        "ข้อมูลนักท่องเที่ยว\r\n\r\nร้านเปิดเวลา 10:00 - 20:00 น. ควรโทรแจ้งล่วงหน้า 30 นาที\r\n\r\n";
    // Gives the subdistrict office's telephone, from which the shop's own number can be had. It
    // has no fax number, unlike the other three contacts.
    static constexpr std::string_view kContact4 =
        "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nร้านพิซซ่าปลานิล ตำบลอัยเยอร์เวง อำเภอเบตง จังหวัดยะลา "
        "สอบถามหมายเลขโทรศัพท์ของร้านได้ที่องค์การบริหารส่วนตำบลอัยเยอร์เวง โทรศัพท์ 0-7328-5111 \r\n";

    static constexpr Topic kTopics[] = {
        {"FruitFestival1",
         "เทศกาลผลไม้",
         "",
         {{"text_Feature1", kFeature1}, {"text_Torist1", kTorist1}, {"text_Contact1", kContact1}}},
        {"HerbGarden2",
         "สวนสมุนไพร",
         "",
         {{"text_Feature2", kFeature2}, {"text_Torist2", kTorist2}, {"text_Contact2", kContact2}}},
        {"AiyerwengBlack3",
         "กาแฟโบราณอัยเยอร์เวง",
         "บ้าน ก.ม. 36, ยะลา",
         {{"text_Feature3", kFeature3}, {"text_Torist3", kTorist3}, {"text_Contact3", kContact3}}},
        {"Tilapia4",
         "พิซซ่าปลานิล",
         "พิซซ่าปลานิล, อัยเยอร์เวง, ยะลา",
         {{"text_Feature4", kFeature4}, {"text_Torist4", kTorist4}, {"text_Contact4", kContact4}}},
    };
    // The gallery: the English page's, the same pictures of the same topics, each
    // captioned by its topic's caption here.
    static constexpr const auto& kGallery = ControlAi3_TeskalEN::kGallery;
    static constexpr PageContent kContent{.topics = kTopics, .gallery = kGallery};

    PageElements elements{kContent};
};

}  // namespace pages::content
