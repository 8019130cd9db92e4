/*
 * Supplies the Thai texts for five outdoor activities, from hiking to a boat trip on a reservoir.
 * Each activity has its own description, visitor advice and contact, and kTopics binds them to
 * slots carrying the activity's number. kContent adds the gallery of the English page, which is
 * referred to and not copied, and then initialises elements. Contact details are repeated in the
 * separate texts, so one change of number means several edits.
 */
#pragma once

#include <string_view>

#include "pages/content/en/ai4_activity_en.h"
#include "pages/topic_page.h"

namespace pages::content {

// The Activity page of Aiyerweng in Thai.
class Ai4_ActivityTh : public platform::Controller {
  public:
    static constexpr std::string_view kFeature1 =
        "ลักษณะ\r\n\r\n-\tเดินป่าที่อุทยานแห่งชาติฮาลาบาลา- ปีนเขาฆูนุงซีลีปัต\r\n\r\n";
    // The break between the two literals falls inside the word "ล่วงหน้า": the first piece ends in
    // "ล่วง" and the second starts with "หน้า". A space added at the join would show up in the
    // middle of the word.
    static constexpr std::string_view kTorist1 =
        "ข้อมูลนักท่องเที่ยว\r\n\r\nนักท่องเที่ยวควรตรวจสอบสภาพอากาศก่อนการเดินทางและควรติดต่อผู้ประกอบการนำเที่ยวล่วง"
        "หน้า\r\n\r\n";
    // Spells the office's numbers with spaces around the hyphens, as kContact5 does; kContact2,
    // kContact3 and kContact4 use the plain form. Search for both forms when a number changes.
    static constexpr std::string_view kContact1 =
        "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nองค์การบริหารส่วนตำบลอัยเยอร์เวง 11/8 หมู่ที่ 2 ตำบลอัยเยอร์เวง "
        "อำเภอเบตง จังหวัดยะลา 95110โทรศัพท์  0 - 7328 - 5111โทรสาร   0 - 7328 - 5072\r\n\r\n";
    static constexpr std::string_view kFeature2 =
        "ลักษณะ\r\n\r\nล่องแก่งแม่น้ำปัตตานี ด้วยเรือคายัคหรือแพไม้ไผ่\r\n\r\n";
    static constexpr std::string_view kTorist2 =
        "ข้อมูลนักท่องเที่ยว\r\n\r\nนักท่องเที่ยวควรตรวจสอบสภาพอากาศก่อนการเดินทาง "
        "และควรติดต่อผู้ให้บริการล่องแก่งล่วงหน้า\r\n\r\n";
    // Names no rafting operator but sends the reader to the office for the list, so a change of
    // operators needs no edit here.
    static constexpr std::string_view kContact2 =
        "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nสอบถามรายชื่อผู้ให้บริการล่องแก่งได้ที่องค์การบริหารส่วนตำบลอัยเยอร์เวง "
        "โทรศัพท์ 0-7328-5111 โทรสาร 0-7328-5072\r\n";
    static constexpr std::string_view kFeature3 =
        "ลักษณะ\r\n\r\n-\tทะเลหมอกอัยเยอร์เวง- ทะเลหมอกฆูนุงซีลีปัต\r\n\r\n";
    static constexpr std::string_view kTorist3 =
        "ข้อมูลนักท่องเที่ยว\r\n\r\nควรเดินขึ้นจุดชมวิวตั้งแต่เช้ามืด ก่อนพระอาทิตย์ขึ้น\r\n\r\n";
    static constexpr std::string_view kContact3 =
        "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nองค์การบริหารส่วนตำบลอัยเยอร์เวง 11/8 หมู่ที่ 2 ตำบลอัยเยอร์เวง "
        "อำเภอเบตง จังหวัดยะลา 95110 โทรศัพท์ 0-7328-5111 โทรสาร 0-7328-5072\r\n";
    static constexpr std::string_view kFeature4 =
        "ลักษณะ\r\n\r\nดูนกในป่าฮาลาบาลา ซึ่งมีนกเงือกมากกว่า 10 ชนิด\r\n\r\n";
    // The months named are the season for bird watching only; the advice for the other activities
    // gives no months.
    static constexpr std::string_view kTorist4 =
        "ข้อมูลนักท่องเที่ยว\r\n\r\nช่วงเวลาที่เหมาะแก่การดูนกคือเดือนกรกฎาคมและสิงหาคม\r\n\r\n";
    // Lists two contacts, the border police company first and the office on a new line. kContact5
    // holds the same two but runs them together on one line.
    static constexpr std::string_view kContact4 =
        "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nกองร้อย ตชด.445 อ.เบตง "
        "จ.ยะลา\r\nองค์การบริหารส่วนตำบลอัยเยอร์เวง 11/8 หมู่ที่ 2 ตำบลอัยเยอร์เวง อำเภอเบตง จังหวัดยะลา 95110 "
        "โทรศัพท์ 0-7328-5111 โทรสาร 0-7328-5072\r\n";
    static constexpr std::string_view kFeature5 =
        "ลักษณะ\r\n\r\nล่องเรือในเขื่อนบางลาง ชมทัศนียภาพป่าฮาลาบาลา\r\n\r\n";
    static constexpr std::string_view kTorist5 =
        "ข้อมูลนักท่องเที่ยว\r\n\r\nระหว่างทางอาจได้พบฝูงสัตว์ป่า\r\n\r\n";
    // The fax number is split over two literals, after "0 - ", so even a search for its spaced
    // form fails to find it on one source line. The joined text has the whole number.
    static constexpr std::string_view kContact5 =
        "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nกองร้อย ตชด.445 อ.เบตง จ.ยะลาองค์การบริหารส่วนตำบลอัยเยอร์เวง "
        "11 / 8 หมู่ที่ 2 ตำบลอัยเยอร์เวง อำเภอเบตง จังหวัดยะลา 95110โทรศัพท์  0 - 7328 - 5111โทรสาร   0 - "
        "7328 - 5072\r\n";

    // The third strings name the place where the activity happens and not the activity, each
    // followed by the province. Hiking and bird watching use different names, the national park
    // and the forest, so they are two separate edits.
    static constexpr Topic kTopics[] = {
        {"Hiking1",
         "เดินป่า",
         "อุทยานแห่งชาติฮาลาบาลา, ยะลา",
         {{"text_Feature1", kFeature1}, {"text_Torist1", kTorist1}, {"text_Contact1", kContact1}}},
        {"Rafting2",
         "ล่องแก่งแม่น้ำปัตตานี",
         "แม่น้ำปัตตานี, ยะลา",
         {{"text_Feature2", kFeature2}, {"text_Torist2", kTorist2}, {"text_Contact2", kContact2}}},
        {"SeaofMist3",
         "ทะเลหมอกยามเช้า",
         "ทะเลหมอกอัยเยอร์เวง, ยะลา",
         {{"text_Feature3", kFeature3}, {"text_Torist3", kTorist3}, {"text_Contact3", kContact3}}},
        {"BirdWatching4",
         "ดูนก",
         "ป่าฮาลาบาลา, ยะลา",
         {{"text_Feature4", kFeature4}, {"text_Torist4", kTorist4}, {"text_Contact4", kContact4}}},
        {"Sailing5",
         "ล่องเรือเขื่อนบางลาง",
         "เขื่อนบางลาง, ยะลา",
         {{"text_Feature5", kFeature5}, {"text_Torist5", kTorist5}, {"text_Contact5", kContact5}}},
    };
    // The gallery: the English page's, the same pictures of the same topics, each
    // captioned by its topic's caption here.
    static constexpr const auto& kGallery = Ai4_ActivityEN::kGallery;
    static constexpr PageContent kContent{.topics = kTopics, .gallery = kGallery};

    PageElements elements{kContent};
};

}  // namespace pages::content
