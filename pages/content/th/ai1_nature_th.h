/*
 * Supplies the Thai texts for seven natural sights, each with a description, visitor information
 * and a contact. A topic in kTopics picks its three texts by constant, so several sights can share
 * one wording while their slot names stay distinct. The pictures come from the English page by
 * reference, and kContent joins them with the Thai topics to initialise elements. Changing a
 * shared constant therefore changes several topics, and changing the English gallery changes this
 * page too.
 */
#pragma once

#include <string_view>

#include "pages/content/en/ai1_nature_en.h"
#include "pages/topic_page.h"

namespace pages::content {

// The Nature page of Aiyerweng in Thai.
class ControlAi1_NatureTh : public platform::Controller {
  public:
    // The heading is part of the text: "ลักษณะ" and a blank line come before the description.
    // Encoded as UTF-8, a Thai character takes three bytes, so this six-character heading has a
    // size() of 18; cutting by size() can split a character.
    static constexpr std::string_view kFeature1 =
        "ลักษณะ\r\n\r\nเป็นป่าดิบชื้นที่กว้างขวางและใหญ่ที่สุดในคาบสมุทรมลายู \r\n\r\n";
    static constexpr std::string_view kTorist1 =
        "ข้อมูลนักท่องเที่ยว\r\n\r\nเหมาะแก่การทัศนศึกษา ค่ายพักแรมและกิจกรรมเดินป่า\r\n";
    static constexpr std::string_view kContact1 =
        "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nกองร้อย ตำรวจชายแดน (ตชด.)445\r\n";
    static constexpr std::string_view kFeature2 =
        "ลักษณะ\r\n\r\nน้ำตกเฉลิมพระเกียรติไหลลงมาจากหน้าผาสูงที่ปกคลุมด้วยพืชพรรณ ท่ามกลางป่าที่เขียวขจี\r\n\r\n";
    // Shared by topics 2 and 3. It says much the same as kTorist4 and kToristYearRound but ends in
    // two line breaks where they end in one, so swapping them changes the spacing.
    static constexpr std::string_view kToristYearRoundLong =
        "ข้อมูลนักท่องเที่ยว\r\n\r\nสามารถเที่ยวได้ตลอดทั้งปี\r\n\r\n";
    // The same office appears in kContact2, kContact3, kContactOffice and kContact5, which differ
    // only in spaces and line breaks. A new telephone number has to be entered in all four.
    static constexpr std::string_view kContact2 =
        "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nองค์การบริหารส่วนตำบลอัยเยอร์เวง 11/8 หมู่ที่ 2 ตำบลอัยเยอร์เวง "
        "อำเภอเบตง จังหวัดยะลา 95110\r\nโทรศัพท์ 0-7328-5111 \r\nโทรสาร 0-7328-5072\r\n";
    static constexpr std::string_view kFeature3 =
        "ลักษณะ\r\n\r\nเป็นจุดชมทะเลหมอกที่สวยที่สุดในภาคใต้ มีความสูงกว่าระดับน้ำทะเลประมาณ 2,038 ฟุต "
        "สามารถชมวิวได้ทั้งด้านทิศตะวันออกและทิศตะวันตก\n\r\n";
    static constexpr std::string_view kContact3 =
        "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\n องค์การบริหารส่วนตำบลอัยเยอร์เวง 11/8 หมู่ที่ 2 ตำบลอัยเยอร์เวง "
        "อำเภอเบตง จังหวัดยะลา 95110 \r\nโทรศัพท์  0-7328-5111 \r\nโทรสาร  0-7328-5072\r\n";
    static constexpr std::string_view kFeature4 =
        "ลักษณะ\r\n\r\nต้นไม้อายุนับพันปี ใหญ่ที่สุดในภาคใต้ ขนาดลำต้นประมาณ 38 คนโอบ\r\n\r\n";
    static constexpr std::string_view kTorist4 = "ข้อมูลนักท่องเที่ยว\r\n\r\n สามารถเที่ยวได้ตลอดทั้งปี\r\n";
    // Shared by topics 4, 6 and 7. If one of these sights gets its own contact, add a constant for
    // it and leave this one as it is for the others.
    static constexpr std::string_view kContactOffice =
        "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nองค์การบริหารส่วนตำบลอัยเยอร์เวง 11/8 หมู่ที่ 2 ตำบลอัยเยอร์เวง "
        "อำเภอเบตง จังหวัดยะลา 95110 \r\nโทรศัพท์ 0-7328-5111 \r\nโทรสาร 0-7328-5072\r\n";
    static constexpr std::string_view kFeature5 =
        "ลักษณะ\r\n\r\nบ่อน้ำพุร้อนธรรมชาติ น้ำร้อนจนต้มไข่ให้สุกได้ภายใน 3 นาที\r\n\r\n";
    static constexpr std::string_view kToristYearRound = "ข้อมูลนักท่องเที่ยว\r\n\r\nเที่ยวได้ตลอดปี\r\n";
    // Keeps the telephone and fax on the address line, whereas the other office contacts in this
    // class put them on lines of their own.
    static constexpr std::string_view kContact5 =
        "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\n องค์การบริหารส่วนตำบลอัยเยอร์เวง 11/8 หมู่ที่ 2 ตำบลอัยเยอร์เวง "
        "อำเภอเบตง จังหวัดยะลา 95110 โทรศัพท์ 0-7328-5111 โทรสาร 0-7328-5072 \r\n";
    static constexpr std::string_view kFeature6 =
        "ลักษณะ\r\n\r\nจุดชมทะเลหมอกฆูนุงซีลีปัต สูงจากระดับน้ำทะเล 670 เมตร ชมวิวได้รอบทิศ 360 องศา\r\n\r\n";
    static constexpr std::string_view kTorist6 =
        "ข้อมูลนักท่องเที่ยว\r\n\r\nรับนักท่องเที่ยวได้ไม่เกิน 50 คน ใช้เวลาเดินขึ้นจุดชมวิวประมาณ 30 นาที\r\n";
    // Gives October to March as the best season, while the topic's visitor text is the shared
    // year-round one. A change of season belongs here, since kToristYearRound also serves topic 5.
    static constexpr std::string_view kFeature7 =
        "ลักษณะ\r\n\r\nน้ำตกละอองรุ้ง เป็นน้ำตกขนาดใหญ่ 7 ชั้น อยู่บริเวณรอยต่อระหว่างอำเภอธารโตกับอำเภอเบตง "
        "เมื่อละอองน้ำต้องแสงแดดจะเกิดเป็นสายรุ้ง โขดหินมีตะไคร่น้ำ และน้ำลึก 2-3 เมตร "
        "ช่วงที่เหมาะแก่การเที่ยวคือเดือนตุลาคมถึงมีนาคม\r\n\r\n";

    // The number in a slot name follows the topic, not the constant: topic 7 puts kToristYearRound
    // into text_Torist7, and topic 5 puts the same constant into text_Torist5. Check both halves
    // of a pair when copying a row.
    static constexpr Topic kTopics[] = {
        {"HalabalaForest1",
         "ป่าฮาลาบาลา",
         "ป่าฮาลาบาลา, ยะลา",
         {{"text_Feature1", kFeature1}, {"text_Torist1", kTorist1}, {"text_Contact1", kContact1}}},
        {"Chaloemprakiat2",
         "น้ำตกเฉลิมพระเกียรติ",
         "น้ำตกเฉลิมพระเกียรติ, ยะลา",
         {{"text_Feature2", kFeature2},
          {"text_Torist2", kToristYearRoundLong},
          {"text_Contact2", kContact2}}},
        {"wKabus3",
         "ทะเลหมอกอัยเยอร์เวง",
         "ทะเลหมอกอัยเยอร์เวง, ยะลา",
         {{"text_Feature3", kFeature3},
          {"text_Torist3", kToristYearRoundLong},
          {"text_Contact3", kContact3}}},
        {"GiganticTree4",
         "ต้นไม้ยักษ์",
         "",
         {{"text_Feature4", kFeature4},
          {"text_Torist4", kTorist4},
          {"text_Contact4", kContactOffice}}},
        {"HotSpring5",
         "บ่อน้ำพุร้อน",
         "",
         {{"text_Feature5", kFeature5},
          {"text_Torist5", kToristYearRound},
          {"text_Contact5", kContact5}}},
        {"GunungSilipat6",
         "จุดชมทะเลหมอกฆูนุงซีลีปัต",
         "ฆูนุงซีลีปัต, ยะลา",
         {{"text_Feature6", kFeature6},
          {"text_Torist6", kTorist6},
          {"text_Contact6", kContactOffice}}},
        {"LaongRung7",
         "น้ำตกละอองรุ้ง",
         "น้ำตกละอองรุ้ง, ยะลา",
         {{"text_Feature7", kFeature7},
          {"text_Torist7", kToristYearRound},
          {"text_Contact7", kContactOffice}}},
    };
    // The gallery: the English page's, the same pictures of the same topics, each
    // captioned by its topic's caption here.
    static constexpr const auto& kGallery = ControlAi1_NatureEN::kGallery;
    // The captions member is left out and takes its default, so the pictures rely on the captions
    // of their topics. Ai5_ServiceTh shows the form with captions of its own.
    static constexpr PageContent kContent{.topics = kTopics, .gallery = kGallery};

    PageElements elements{kContent};
};

}  // namespace pages::content
