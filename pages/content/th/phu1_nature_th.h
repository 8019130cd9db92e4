/*
 * Keeps the Thai words of one category page as compile-time constants. The strings are gathered
 * into topics, and the topics and the English page's gallery into one content table, which a
 * controller object hands to its elements member. The page tables and the search index read the
 * same strings, so an edit here changes both what a visitor reads and what a search finds.
 */
#pragma once

#include <string_view>

#include "pages/content/en/phu1_nature_en.h"
#include "pages/content/shared_texts.h"
#include "pages/topic_page.h"

namespace pages::content {

// The Nature page of Phu Khao Thong in Thai.
class ControlPhu1_NatureTH : public platform::Controller {
  public:
    // The short first line and the blank line after it are how the search index tells a heading
    // from the body. Here the heading is 6 code points and the two line breaks are 4, so
    // bodyStartOf returns 10, and a snippet for a match in the body begins no earlier than that.
    static constexpr std::string_view kFeature1 =
        "ลักษณะ\r\n\r\nป่าฮาลาบาลาเป็นป่าดิบชื้นเขตร้อนที่ใหญ่ที่สุดในคาบสมุทรมลายู "
        "และเป็นแหล่งอาศัยหลักของนกเงือกในประเทศไทย พบได้ถึง 10 ชนิด\r\n\r\n";
    static constexpr std::string_view kTorist1 =
        "ข้อมูลนักท่องเที่ยว\r\n\r\nช่วงเวลาที่เหมาะแก่การท่องเที่ยวคือปลายเดือนกุมภาพันธ์ถึงเดือนกันยายน\r\n\r\n";
    static constexpr std::string_view kFeature2 =
        "ลักษณะ\r\n\r\nเป็นน้ำตกบริเวณโรงไฟฟ้าเก่าของเหมืองทองคำ "
        "ซึ่งต่อมาปรับปรุงเป็นโรงไฟฟ้าพลังน้ำผลิตไฟฟ้าให้ครัวเรือนในพื้นที่\r\n\r\n";
    static constexpr std::string_view kTorist2 =
        "ข้อมูลนักท่องเที่ยว\r\n\r\nถนนทางเข้าน้ำตกเป็นทางแคบ และน้ำในน้ำตกเย็น\r\n\r\n";
    static constexpr std::string_view kFeature3 =
        "ลักษณะ\r\n\r\nเป็นจุดชมทะเลหมอกที่มีชื่อเสียง หันไปทางแนวชายแดนไทย-มาเลเซีย "
        "และยังสามารถชมพระอาทิตย์ขึ้นได้อีกด้วย\r\n\r\n";
    static constexpr std::string_view kTorist3 =
        "ข้อมูลนักท่องเที่ยว\r\n\r\nกางเต็นท์พักแรมได้ มีห้องน้ำ ม้านั่งไม้ไผ่ และมีเต็นท์ให้เช่า\r\n";
    static constexpr std::string_view kFeature4 =
        "ลักษณะ\r\n\r\nผาสน เป็นหน้าผาชมทะเลหมอก มองเห็นแนวชายแดนไทย-มาเลเซีย\r\n\r\n";
    static constexpr std::string_view kTorist4 =
        "ข้อมูลนักท่องเที่ยว\r\n\r\nทางขึ้นชัน ใช้เวลาเดินขึ้นประมาณ 2 ชั่วโมง และเดินลงประมาณ 1 ชั่วโมง "
        "มีบริการลูกหาบ\r\n";
    static constexpr std::string_view kFeature5 =
        "ลักษณะ\r\n\r\n‘ต้นกระพง’ หรือ ‘ต้นสมพง’ เป็นไม้ยืนต้นสูงกว่า 30 เมตร ผิวสีเทาอมชมพู อายุร้อยกว่าปี "
        "ยืนตระหง่าน เเผ่รากขนาดใหญ่ใกลถึง 4 เมตร ขนาด 27 คนโอบ ได้รับการขึ้นทะเบียนเป็น 1 ใน 65 "
        "ต้นไม้สำคัญของชาติ\r\n\r\n";
    static constexpr std::string_view kTorist5 = "ข้อมูลนักท่องเที่ยว\r\n\r\nห่างจากถนนเพียง 200 เมตร\r\n";
    // Written without the space that kContactOffice has before อำเภอ. Folding shrinks a run of
    // spaces to one but never adds a space, so the search index counts the two as different texts.
    static constexpr std::string_view kContact2 =
        "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nองค์การบริหารส่วนตำบลภูเขาทองอำเภอสุคิริน จังหวัดนราธิวาส, 96190 "
        "\r\nโทรศัพท์ 073-709725, 073-709726\r\n";
    // Three topics use this text, which is just enough for the search index to treat it as shared
    // (the limit is 3). A query found only in a shared text leads to the office's numbers or to a
    // single topic, not to every topic that shows it.
    static constexpr std::string_view kContactOffice =
        "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nองค์การบริหารส่วนตำบลภูเขาทอง อำเภอสุคิริน จังหวัดนราธิวาส, 96190 "
        "\r\nโทรศัพท์ 073-709725, 073-709726\r\n";

    // A search hit names its topic by its position in this array, and topics of equal score keep
    // this order. The slot names end in the topic's number counted from 1, so moving a topic means
    // renaming its slots too.
    static constexpr Topic kTopics[] = {
        {"halabala1",
         "ป่าฮาลาบาลา",
         "ป่าฮาลาบาลา, นราธิวาส",
         {{"text_Feature1", kFeature1},
          {"text_Torist1", kTorist1},
          {"text_Contact1", kPhuOfficeContactTh}}},
        {"water2",
         "น้ำตกโรงไฟฟ้าเหมืองทอง",
         "",
         {{"text_Feature2", kFeature2}, {"text_Torist2", kTorist2}, {"text_Contact2", kContact2}}},
        {"pusala3",
         "จุดชมทะเลหมอกภูศาลา",
         "ภูศาลา, นราธิวาส",
         {{"text_Feature3", kFeature3},
          {"text_Torist3", kTorist3},
          {"text_Contact3", kContactOffice}}},
        {"papb4",
         "ผาสน",
         "ผาสน, นราธิวาส",
         {{"text_Feature4", kFeature4},
          {"text_Torist4", kTorist4},
          {"text_Contact4", kContactOffice}}},
        {"tonkapong5",
         "ต้นกระพง",
         "ต้นกระพง, นราธิวาส",
         {{"text_Feature5", kFeature5},
          {"text_Torist5", kTorist5},
          {"text_Contact5", kContactOffice}}},
    };
    // The gallery: the English page's, the same pictures of the same topics, each
    // captioned by its topic's caption here.
    static constexpr const auto& kGallery = ControlPhu1_NatureEN::kGallery;
    static constexpr PageContent kContent{.topics = kTopics, .gallery = kGallery};

    PageElements elements{kContent};
};

}  // namespace pages::content
