/*
 * Supplies the Thai text of a page with five activities as constant data. Every topic has a
 * feature text and a visitor text of its own, and all five end with the one contact text declared
 * in the class, so the shared texts are not needed here. The finished table is passed to the
 * elements of each controller object and is also what the search index reads.
 */
#pragma once

#include <string_view>

#include "pages/content/en/phu4_activity_en.h"
#include "pages/topic_page.h"

namespace pages::content {

// The Activity page of Phu Khao Thong in Thai.
class Phu4_ActivityTh : public platform::Controller {
  public:
    static constexpr std::string_view kFeature1 =
        "ลักษณะ\r\n\r\nเส้นทางการเดินไปภูศาลา เป็นเส้นทางการเดินเข้าไปในป่าระยะทาง 1 กิโลเมตร\r\n\r\n";
    // The two charges add up: a rented tent costs 200 baht plus 100 for service, 300 in all, while
    // a visitor's own tent costs the 100 alone. The closing bracket stands in the last piece of
    // the literal, since adjacent pieces are joined with nothing between them.
    static constexpr std::string_view kTorist1 =
        "ข้อมูลนักท่องเที่ยว\r\n\r\nติดต่อองค์การบริหารส่วนตำบล ซึ่งจะมีค่าใช้จ่ายในการเช่าเต็นท์ หลัง ละ 200 บาท "
        "และค่าบริการ 100 บาทต่อเต็นท์ ถ้านำเต้นขึ้นมาเองก็จะต้องเสียค่าบริการ 100 บาท ( มีห้องน้ำ , น้ำร้อนบริการ "
        ")\r\n\r\n";
    static constexpr std::string_view kFeature2 =
        "ลักษณะ\r\n\r\nอยู่ในเขตรักษาพันธุ์สัตว์ป่าฮาลา บาลา ซึ่งเป็นผืนป่าที่อุดมสมบูรณ์ 1 ใน 5 ของอาเซียน  "
        "เส้นทางที่จะขึ้นไปบนผาสน เป็นส้นทางป่าที่ยังอุดมสมบูรณ์ มีวิวทะเลหมอกที่สวยงาม มีพันธ์ไม้นานาชนิด\r\n\r\n";
    static constexpr std::string_view kTorist2 =
        "ข้อมูลนักท่องเที่ยว\r\n\r\nใช้เวลาเดินขึ้นประมาณ 2 ชั่วโมง โดยมีไกด์ท้องถิ่นนำทาง\r\n\r\n";
    static constexpr std::string_view kFeature3 =
        "ลักษณะ\r\n\r\nล่องแก่งด้วยเรือคายัคในแม่น้ำสายบุรีตอนบน ระยะทางประมาณ 7 กิโลเมตร ใช้เวลาประมาณ 2 "
        "ชั่วโมง\r\n\r\n";
    // The season runs over the end of the year, from October to March.
    static constexpr std::string_view kTorist3 =
        "ข้อมูลนักท่องเที่ยว\r\n\r\n-\tสามารถล่องแก่งได้ในช่วงเดือนต.ค.-มี.ค. เนื่องจากน้ำไม่ไหลเชี่ยวมาก\r\n\r\n";
    static constexpr std::string_view kFeature4 =
        "ลักษณะ\r\n\r\nล่องแพไม้ไผ่ในอ่างเก็บน้ำที่บ้านไอปาโจ\r\n\r\n";
    static constexpr std::string_view kTorist4 = "ข้อมูลนักท่องเที่ยว\r\n\r\nล่องแพได้ตลอดทั้งปี\r\n\r\n";
    static constexpr std::string_view kFeature5 = "ลักษณะ\r\n\r\nดูนกเงือกในป่าฮาลาบาลา\r\n\r\n";
    static constexpr std::string_view kTorist5 = "ข้อมูลนักท่องเที่ยว\r\n\r\nดูนกเงือกได้ตลอดทั้งปี\r\n\r\n";
    // The five topics below make this a shared text in the search index. It also folds to the same
    // letters as kContact2 of the Thai Nature page: that one has a space before the line break
    // after 96190 and this one has none, but both become a single space. Their uses are therefore
    // counted together, 5 + 1 = 6.
    static constexpr std::string_view kContactOffice =
        "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nองค์การบริหารส่วนตำบลภูเขาทองอำเภอสุคิริน จังหวัดนราธิวาส, "
        "96190\r\nโทรศัพท์ 073-709725, 073-709726\r\n\r\n";

    // Captions are written as running Thai, so a word may lie inside one. A search for "นกเงือก"
    // has 7 letters, above the 4 that inCaption asks for, so it is found within the caption of
    // Bird_5 even where no word starts there, and then scores 8 instead of 10.
    static constexpr Topic kTopics[] = {
        {"Pusala_1",
         "เดินไปภูศาลา",
         "ภูศาลา, นราธิวาส",
         {{"text_Feature1", kFeature1},
          {"text_Torist1", kTorist1},
          {"text_Contact1", kContactOffice}}},
        {"Papusub_2",
         "เดินขึ้นผาสน",
         "ผาสน, นราธิวาส",
         {{"text_Feature2", kFeature2},
          {"text_Torist2", kTorist2},
          {"text_Contact2", kContactOffice}}},
        {"Pukhoton_3",
         "พายเรือคายัคแม่น้ำสายบุรี",
         "แม่น้ำสายบุรี, นราธิวาส",
         {{"text_Feature3", kFeature3},
          {"text_Torist3", kTorist3},
          {"text_Contact3", kContactOffice}}},
        {"Aipajo_4",
         "ล่องแพไม้ไผ่บ้านไอปาโจ",
         "บ้านไอปาโจ, นราธิวาส",
         {{"text_Feature4", kFeature4},
          {"text_Torist4", kTorist4},
          {"text_Contact4", kContactOffice}}},
        {"Bird_5",
         "ดูนกเงือก",
         "ป่าฮาลาบาลา, นราธิวาส",
         {{"text_Feature5", kFeature5},
          {"text_Torist5", kTorist5},
          {"text_Contact5", kContactOffice}}},
    };
    // The gallery: the English page's, the same pictures of the same topics, each
    // captioned by its topic's caption here.
    static constexpr const auto& kGallery = Phu4_ActivityEN::kGallery;
    static constexpr PageContent kContent{.topics = kTopics, .gallery = kGallery};

    PageElements elements{kContent};
};

}  // namespace pages::content
