/*
 * Supplies the Thai text of a page with three topics as constant data, read both by the page's
 * controller and by the search index. Two topics end with the shared office contact, while the
 * farm topic brings a contact of its own. The gallery is borrowed from the English class, so the
 * topics here have to remain the ones its pictures belong to.
 */
#pragma once

#include <string_view>

#include "pages/content/en/phu3_important_events_en.h"
#include "pages/content/shared_texts.h"
#include "pages/topic_page.h"

namespace pages::content {

// The Important-events page of Phu Khao Thong in Thai.
class ControlPhu3_TeskalTh : public platform::Controller {
  public:
    static constexpr std::string_view kFeature1 =
        "ลักษณะ\r\n\r\nงานประเพณีบุญบั้งไฟหนึ่งเดียวแห่งดินแดนด้ามขวานเพื่อเป็นการอนุรักษ์วัฒนธรรมจากรากเหง้าดั้งเดิม "
        "ให้ยังคงสืบต่อจากรุ่นสู่รุ่น ให้ยังคงระลึกถึงรากเหง้าของตัวเอง ของชาวอีสานในภาคใต้แห่งนี้\r\n\r\n";
    static constexpr std::string_view kTorist1 =
        "ข้อมูลนักท่องเที่ยว\r\n\r\nกำหนดจัดขึ้นเป็นประจำทุกปีในวันเสาร์ สัปดาห์ที่2 ของเดือนมิถุนายน\r\n\r\n";
    static constexpr std::string_view kFeature2 =
        "ลักษณะ\r\n\r\nโครงการฟาร์มตัวอย่าง มีกิจกรรมพายเรือแคนู ล่องแพ และขับรถเอทีวีให้นักท่องเที่ยว "
        "และมีผลผลิตจากฟาร์มจำหน่ายในราคาถูก\r\n\r\n";
    // The tab after the hyphen is white space to the search index: folding turns it into a space,
    // and a snippet shows "-\tนักท่องเที่ยว" as "- นักท่องเที่ยว".
    static constexpr std::string_view kTorist2 =
        "ข้อมูลนักท่องเที่ยว\r\n\r\n-\tนักท่องเที่ยวควรประสานงานกับเจ้าหน้าที่โครงการโดยตรง\r\n\r\n";
    // One topic here uses this text, so this page does not make it a shared one: a word found in
    // it counts as the farm topic's own text and brings up that topic itself.
    static constexpr std::string_view kContact2 =
        "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nโครงการฟาร์มตัวอย่าง หมู่ที่ 1 บ้านไอปาโจ ตำบลภูเขาทอง อำเภอสุคิริน "
        "จังหวัดนราธิวาส 96190\r\nติดต่อองค์การบริหารส่วนตำบลภูเขาทอง โทรศัพท์ 073-709725, 073-709726\r\n";
    static constexpr std::string_view kFeature3 =
        "ลักษณะ\r\n\r\nนักท่องเที่ยวสามารถร่อนทองกับชาวบ้าน หรือซื้อทองคำบริสุทธิ์ในราคาย่อมเยา "
        "นักท่องเที่ยวชาวมาเลเซียเชื้อสายจีนนิยมซื้อทองที่เพิ่งร่อนได้ เพราะเชื่อว่าเป็นมงคล\r\n\r\n";
    static constexpr std::string_view kTorist3 =
        "ข้อมูลนักท่องเที่ยว\r\n\r\nในฤดูฝนน้ำจะพัดพาทองลงมามากขึ้น\r\n\r\n";

    // The second string of a topic is its caption, and it weighs most in a search: a word matched
    // as typed gives 10 points in the caption and 3 in a text. The third string is empty for two
    // of the topics, as they name no place.
    static constexpr Topic kTopics[] = {
        {"Teskal_Bunbagfi_1",
         "ประเพณีบุญบั้งไฟ",
         "",
         {{"text_Feature1", kFeature1},
          {"text_Torist1", kTorist1},
          {"text_Contact1", kPhuOfficeContactTh}}},
        {"Teskal_Farm_2",
         "ฟาร์มตัวอย่าง",
         "ฟาร์มตัวอย่าง, บ้านไอปาโจ, นราธิวาส",
         {{"text_Feature2", kFeature2}, {"text_Torist2", kTorist2}, {"text_Contact2", kContact2}}},
        {"Teskal_ronthon_3",
         "ร่อนทอง",
         "",
         {{"text_Feature3", kFeature3},
          {"text_Torist3", kTorist3},
          {"text_Contact3", kPhuOfficeContactTh}}},
    };
    // The gallery: the English page's, the same pictures of the same topics, each
    // captioned by its topic's caption here.
    static constexpr const auto& kGallery = ControlPhu3_TeskalEN::kGallery;
    static constexpr PageContent kContent{.topics = kTopics, .gallery = kGallery};

    PageElements elements{kContent};
};

}  // namespace pages::content
