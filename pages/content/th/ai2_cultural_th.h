/*
 * Supplies the Thai texts and the pictures for four cultural sights. Each topic gathers a
 * description, visitor information and a contact from the constants, and each gallery row points
 * back to a topic by its key. kContent joins the two tables and initialises elements. Unlike the
 * other Aiyerweng pages in Thai, this one defines its own gallery, so an edit to the English
 * page's pictures does not reach it.
 */
#pragma once

#include <string_view>

#include "pages/topic_page.h"

namespace pages::content {

// The Cultural page of Aiyerweng in Thai. Its topics and slots are numbered
// from 2 to 5; the topic at position p still shows panel p-1.
class ControlAi2_CulturalTh : public platform::Controller {
  public:
    // The constants start at 2 to match the slots they fill: the first topic, at array index 0,
    // puts kFeature2 into text_Feature2. Renumbering the constants from 1 would break that match
    // for the reader, though not for the compiler.
    static constexpr std::string_view kFeature2 =
        "ลักษณะ\r\n\r\nหมู่บ้านจุฬาภรณ์พัฒนา 10 มีประวัติศาสตร์ที่น่าสนใจ ธรรมชาติที่สวยงาม "
        "และมีพืชสมุนไพรมากมาย\r\n\r\n";
    static constexpr std::string_view kTorist2 =
        "ข้อมูลนักท่องเที่ยว\r\n\r\nมีสิ่งอำนวยความสะดวกสำหรับนักท่องเที่ยว\r\n\r\n";
    static constexpr std::string_view kContact2 =
        "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nกลุ่มวิสาหกิจชุมชนกลุ่มแม่บ้านเกษตรกร หมู่บ้านจุฬาภรณ์พัฒนา 10 "
        "ตำบลอัยเยอร์เวง อำเภอเบตง จังหวัดยะลา องค์การบริหารส่วนตำบลอัยเยอร์เวง 11/8 หมู่ที่ 2 ตำบลอัยเยอร์เวง "
        "อำเภอเบตง จังหวัดยะลา 95110 โทรศัพท์ 0-7328-5111 โทรสาร 0-7328-5072\r\n";
    static constexpr std::string_view kFeature3 =
        "ลักษณะ\r\n\r\nพิพิธภัณฑ์ประวัติศาสตร์ของพรรคคอมมิวนิสต์มลายา จัดแสดงภาพถ่าย อุปกรณ์ เครื่องใช้ "
        "และเครื่องมือในสมัยนั้น\r\n\r\n";
    // Shared by topics 3 and 4, the museum and the memorial, since it says only that the place
    // lies in the village of topic 2. Text that fits just one of them needs a constant of its own.
    static constexpr std::string_view kToristVillage =
        "ข้อมูลนักท่องเที่ยว\r\n\r\n อยู่ในหมู่บ้านจุฬาภรณ์พัฒนา10 \r\n\r\n";
    // Names the same group as kContact2 but sends the reader to the subdistrict office for the
    // group's telephone number. The numbers at the end are therefore the office's.
    static constexpr std::string_view kContact3 =
        "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\n - กลุ่มวิสาหกิจชุมชนกลุ่มแม่บ้านเกษตรกร หมู่บ้านจุฬาภรณ์พัฒนา 10 "
        "ตำบลอัยเยอร์เวง อำเภอเบตง จังหวัดยะลา สอบถามหมายเลขโทรศัพท์ของกลุ่มได้ที่องค์การบริหารส่วนตำบลอัยเยอร์เวง "
        "11/8 หมู่ที่ 2 ตำบลอัยเยอร์เวง อำเภอเบตง จังหวัดยะลา 95110 โทรศัพท์ 0-7328-5111 โทรสาร "
        "0-7328-5072\r\n";
    static constexpr std::string_view kFeature4 =
        "ลักษณะ\r\n\r\nสร้างขึ้นเพื่อรำลึกถึงสมาชิกที่ร่วมกันต่อต้านการคุกคามของชาติล่าอาณานิคมในประเทศมาลายา\r\n\r\n";
    static constexpr std::string_view kContact4 =
        "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\n องค์การบริหารส่วนตำบลอัยเยอร์เวง 11/8 หมู่ที่ 2 ตำบลอัยเยอร์เวง "
        "อำเภอเบตง จังหวัดยะลา 95110 โทรศัพท์  0-7328-5111 โทรสาร 0-7328-5072\r\n";
    static constexpr std::string_view kFeature5 =
        "ลักษณะ\r\n\r\nเป็นสะพานข้ามแม่น้ำปัตตานีสร้างด้วยไม้ ปัจจุบันยังใช้สัญจรไปมา\r\n\r\n";
    static constexpr std::string_view kTorist5 =
        "ข้อมูลนักท่องเที่ยว\r\n\r\nสามารถเดินทางลงมาจากจุดชมวิวดูทะเลหมอก \r\n\r\n";
    // The telephone and fax numbers have spaces around their hyphens here, unlike in the other
    // contacts of this class. A text search for the plain form misses this one when the numbers
    // change.
    static constexpr std::string_view kContact5 =
        "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nองค์การบริหารส่วนตำบลอัยเยอร์เวง 11/8 หมู่ที่ 2 ตำบลอัยเยอร์เวง "
        "อำเภอเบตง จังหวัดยะลา 95110โทรศัพท์ 0 - 7328 - 5111 โทรสาร 0 - 7328 - 5072\r\n";

    // The third string runs from the sight to the province, with the village or river between them
    // where one is given, as in "สะพานแขวนไม้, แม่น้ำปัตตานี, ยะลา".
    static constexpr Topic kTopics[] = {
        {"Chulaphon2",
         "หมู่บ้านจุฬาภรณ์พัฒนา 10",
         "หมู่บ้านจุฬาภรณ์พัฒนา 10, ยะลา",
         {{"text_Feature2", kFeature2}, {"text_Torist2", kTorist2}, {"text_Contact2", kContact2}}},
        {"Historical3",
         "พิพิธภัณฑ์ประวัติศาสตร์",
         "พิพิธภัณฑ์ประวัติศาสตร์, หมู่บ้านจุฬาภรณ์พัฒนา 10, ยะลา",
         {{"text_Feature3", kFeature3},
          {"text_Torist3", kToristVillage},
          {"text_Contact3", kContact3}}},
        {"Cul_Sal_4",
         "อนุสรณ์สถาน",
         "อนุสรณ์สถาน, หมู่บ้านจุฬาภรณ์พัฒนา 10, ยะลา",
         {{"text_Feature4", kFeature4},
          {"text_Torist4", kToristVillage},
          {"text_Contact4", kContact4}}},
        {"Cul_Sal_5",
         "สะพานแขวนไม้",
         "สะพานแขวนไม้, แม่น้ำปัตตานี, ยะลา",
         {{"text_Feature5", kFeature5}, {"text_Torist5", kTorist5}, {"text_Contact5", kContact5}}},
    };
    // The gallery, in its order: each picture with the topic it belongs to, whose caption
    // it shows.
    static constexpr GalleryPicture kGallery[] = {
        {"culture_ai_1_village.svg", "Chulaphon2"},
        {"culture_ai_2_museum.svg", "Historical3"},
        {"culture_ai_3_memorial.svg", "Cul_Sal_4"},
        {"culture_ai_4_hanging_bridge.svg", "Cul_Sal_5"},
    };
    static constexpr PageContent kContent{.topics = kTopics, .gallery = kGallery};

    PageElements elements{kContent};
};

}  // namespace pages::content
