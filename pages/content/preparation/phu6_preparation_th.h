/*
 * Holds the Thai packing lists for four outings and ties them to the pictures of the English page.
 * Data flows one way: the text constants fill the slots in kTopics, kTopics and the borrowed
 * gallery make up kContent, and kContent initialises the elements of a page object. The texts and
 * tables are compile-time constants shared by all instances, while elements belongs to a single
 * one. Order of declaration matters, since a table can use only constants declared above it.
 */
#pragma once

#include <string_view>

#include "pages/content/preparation/phu6_preparation_en.h"
#include "pages/topic_page.h"

namespace pages::content {

// The Preparation page of Phu Khao Thong in Thai.
class Phu6_ReadyTh : public platform::Controller {
  public:
    // Adjacent literals are joined with nothing between them, so a number may end one piece and
    // its item start the next: "4." and "ไฟฉาย" become one entry. Keep the spaces and line breaks
    // inside the quotes when rewrapping.
    static constexpr std::string_view kFeature1 =
        "รายการสิ่งที่ต้องเตรียม\r\n\r\nในป่าอากาศจะเย็นควรเตรียมชุดกันหนาว\r\n1.ขวดน้ำดื่ม\r\n2.กระเป๋าสะพายหลัง "
        "ที่มีอุปกรณ์ครบแต่น้ำหนักเบาทำให้การเดินทางง่ายขึ้น\r\n3.รองเท้าที่เหมาะสมกับกิจกรรมเดินป่า\r\n4."
        "ไฟฉายหากต้องเดินป่าในเวลากลางคืน\r\n5.กางเกงที่เหมาะสมและสวมใส่สบาย\r\n6.ครีมกันแดด "
        "ลิปบาล์ม\r\n7.ยาสามัญ และอุปกรณ์ปฐมพยาบาลเบื้องต้น\r\n";
    // Numbering is typed by hand and restarts under each heading: seven items to wear or bring,
    // two for after the trip, three that are good to have. Renumber within one group only.
    static constexpr std::string_view kFeature2 =
        "การแต่งกายและสิ่งที่ต้องเตรียม\r\n\r\n1.ควรเลือกเสื้อผ้าที่เหมาะสมเช่น กางเกง และเสื้อผ้า ควรใช้ผ้า "
        "ที่แห้งง่าย\r\n2.เสื้อใยสังเคราะห์หรือเสื้อแจ็กเกต ที่ทำให้อบอุ่นและป้องกันแสงแดด\r\n3.รองเท้าที่แข็งแรง "
        "เช่นรองเท้าแตะหุ้มส้น มีสายรัด "
        "รองเท้าบู๊ทกันน้ำ\r\n4.หมวกกันแดด\r\n5.แว่นกันแดดแบบมีสายคล้อง\r\n6.หลีกเลี่ยงเสื้อผ้าที่ทำจากผ้าฝ้าย "
        "เพราะผ้าฝ้ายอาจจะทำให้รู้สึกหนาวเมื่อตัวเปียก\r\n7.กระเป๋ากันน้ำ(สำหรับใส่โทรศัพท์หรือของใช้จำเป็นในขณะล่องแก่ง)"
        "\r\n\r\nหลังจากการล่องแก่ง "
        "ควรมี\r\n1.เสื้อผ้าสำหรับสวมใส่หลังจากการล่องแก่ง\r\n2.กระเป๋าหรือถึงสำหรับใส่เสื้อผ้าเปียก "
        "\r\n\r\nสิ่งที่ควรมี\r\n1.ครีมกันแดดหลอดเล็ก\r\n2.ขวดน้ำดื่มที่ใช้พกติดตัวได้\r\n3.อาหารทานเล่น";
    static constexpr std::string_view kFeature3 =
        "การแต่งกายและสิ่งที่ต้องเตรียม\r\n\r\n1.เสื้อผ้าที่แห้งง่าย\r\n2."
        "เสื้อใยสังเคราะห์ที่ให้ความอบอุ่นและป้องกันแสงแดด\r\n3.รองเท้าที่แข็งแรงและมีสายรัด "
        "(ไม่ใช่รองเท้าแตะคีบ)\r\n4.หมวกกันแดด\r\n5.แว่นกันแดดแบบมีสายคล้อง\r\n6."
        "กระเป๋ากันน้ำสำหรับใส่โทรศัพท์\r\n\r\nหลังจากการล่องแก่งควรมี\r\n1.เสื้อผ้า รองเท้า "
        "และถุงเท้าที่แห้ง\r\n2.ถุงสำหรับใส่เสื้อผ้าเปียก\r\n\r\nสิ่งที่ควรมี\r\n1.ครีมกันแดดหลอดเล็ก\r\n2."
        "ขวดน้ำดื่ม\r\n3.อาหารทานเล่น\r\n";
    static constexpr std::string_view kFeature4 =
        "การเตรียมความพร้อมสำหรับการดูนก\r\n\r\n1.กล้องส่องทางไกล เพราะนกไม่ชอบให้คนเข้าใกล้ "
        "จึงต้องดูจากระยะไกล\r\n2.หนังสือคู่มือจำแนกชนิดนก "
        "เพราะนกหลายชนิดมีลักษณะคล้ายกันมากและแยกได้ด้วยรายละเอียดเล็กน้อย\r\n3.เสื้อผ้าที่สวมใส่สบาย หลีกเลี่ยงสีสดใส "
        "เช่น สีส้มหรือสีแดง ควรเลือกสีที่กลมกลืนกับธรรมชาติ\r\n";

    // The first string is the key by which a gallery row names its topic. The gallery is the
    // English page's, so these keys have to stay equal to the ones used there.
    static constexpr Topic kTopics[] = {
        {"Walk_1", "เดินป่า", "", {{"text_Feature1", kFeature1}}},
        {"Longan_2", "ล่องแก่ง", "", {{"text_Feature2", kFeature2}}},
        {"Pea_3", "พายเรือคายัค", "", {{"text_Feature3", kFeature3}}},
        {"Bird_4", "ดูนก", "", {{"text_Feature4", kFeature4}}},
    };
    // The gallery: the English page's, the same pictures of the same topics, each
    // captioned by its topic's caption here.
    static constexpr const auto& kGallery = Phu6_ReadyEN::kGallery;
    static constexpr PageContent kContent{.topics = kTopics, .gallery = kGallery};

    PageElements elements{kContent};
};

}  // namespace pages::content
