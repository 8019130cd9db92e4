/*
 * Supplies the Thai text of a page with four topics, all of it constant data. Each topic joins its
 * own feature and visitor strings with a contact text that comes from the shared texts, so a
 * change to that contact reaches every page using it. Pictures come from the English class, which
 * is why its header is needed here.
 */
#pragma once

#include <string_view>

#include "pages/content/en/phu2_cultural_en.h"
#include "pages/content/shared_texts.h"
#include "pages/topic_page.h"

namespace pages::content {

// The Cultural page of Phu Khao Thong in Thai.
class ControlPhu2_CulturalTh : public platform::Controller {
  public:
    // The two years are one date in two calendars: the Buddhist year less 543 gives the common
    // one, 2474 - 543 = 1931. They have to change together.
    static constexpr std::string_view kFeature1 =
        "ลักษณะ\r\n\r\nเหมืองทองคำเก่าที่บ้านโต๊ะโมะ หมู่ที่ 3 สร้างโดยชาวฝรั่งเศสก่อนปี พ.ศ. 2474 (ค.ศ. 1931) "
        "และตกเป็นของรัฐบาลไทยหลังสงครามอินโดจีน มีอุโมงค์หลักประมาณ 4 อุโมงค์ และอุโมงค์ขนาดเล็กอีกจำนวนมาก "
        "ปัจจุบันถูกทิ้งร้าง\r\n\r\n";
    static constexpr std::string_view kTorist1 =
        "ข้อมูลนักท่องเที่ยว\r\n\r\nอยู่ห่างจากชายแดนไทย-มาเลเซีย 800 เมตร\r\n\r\n";
    static constexpr std::string_view kFeature2 =
        "ลักษณะ\r\n\r\nวัดท่ามกลางธรรมชาติที่ยังบริสุทธิ์ ผู้ที่ไม่ต้องการเดินขึ้นเขาก็สามารถชมหมอกยามเช้าได้ที่นี่\r\n\r\n";
    static constexpr std::string_view kTorist2 =
        "ข้อมูลนักท่องเที่ยว\r\n\r\nเดินทางด้วยรถยนต์ได้สะดวก\r\n\r\n";
    static constexpr std::string_view kFeature3 =
        "ลักษณะ\r\n\r\nเป็นเขตชายแดนระหว่างอำเภอสุคิริน (ประเทศไทย) กับ บูกิตเยอลี (ประเทศมาเลเซีย) "
        "ที่ในอดีตเคยเปิดชายแดนให้พี่น้องจากประเทศไทยและพี่น้องจากประเทศมาเลเซียไปมาหาสู่กันได้ "
        "ก่อนที่จะได้ทำการปิดในภายหลัง\r\n\r\n";
    static constexpr std::string_view kTorist3 =
        "ข้อมูลนักท่องเที่ยว\r\n\r\n-ไม่ควรถ่ายภาพทหารมาเลย์ ที่ปฏิบัติหน้าที่ ณ บริเวณพรมแดนไทย-มาเลเซีย\r\n\r\n";
    static constexpr std::string_view kFeature4 =
        "ลักษณะ\r\n\r\nศาลเจ้าแม่ของชาวจีน เป็นที่เคารพนับถือของคนในพื้นที่ คนในจังหวัดใกล้เคียง "
        "และชาวมาเลเซียเชื้อสายจีน\r\n\r\n";
    static constexpr std::string_view kTorist4 =
        "ข้อมูลนักท่องเที่ยว\r\n\r\nมีนักท่องเที่ยวทั้งชาวไทยและชาวมาเลเซียมากราบไหว้เป็นจำนวนมาก\r\n\r\n";

    // All four topics take the same contact text, so this page alone carries it past the 3 uses
    // that make a text shared in the search index. Equal strings are folded once there, and the
    // entries of these topics point to that one result.
    static constexpr Topic kTopics[] = {
        {"Cul_Umong_1",
         "เหมืองทองคำเก่า",
         "เหมืองทองคำเก่า, บ้านโต๊ะโมะ, นราธิวาส",
         {{"text_Feature1", kFeature1},
          {"text_Torist1", kTorist1},
          {"text_Contact1", kPhuOfficeContactTh}}},
        {"Cul_Wad_2",
         "วัดท่ามกลางหมอกยามเช้า",
         "",
         {{"text_Feature2", kFeature2},
          {"text_Torist2", kTorist2},
          {"text_Contact2", kPhuOfficeContactTh}}},
        {"Cul_Lak_3",
         "หลักเขตแดน",
         "หลักเขตแดน, อำเภอสุคิริน, นราธิวาส",
         {{"text_Feature3", kFeature3},
          {"text_Torist3", kTorist3},
          {"text_Contact3", kPhuOfficeContactTh}}},
        {"Cul_Sal_4",
         "ศาลเจ้าแม่",
         "",
         {{"text_Feature4", kFeature4},
          {"text_Torist4", kTorist4},
          {"text_Contact4", kPhuOfficeContactTh}}},
    };
    // The gallery: the English page's, the same pictures of the same topics, each
    // captioned by its topic's caption here.
    static constexpr const auto& kGallery = ControlPhu2_CulturalEN::kGallery;
    // kTopics and kGallery have to stand above this line: the in-class initializer of a static
    // member sees only names already declared.
    static constexpr PageContent kContent{.topics = kTopics, .gallery = kGallery};

    // Made anew for each controller object, while the table it is built from exists once for the
    // class and lasts for the whole program.
    PageElements elements{kContent};
};

}  // namespace pages::content
