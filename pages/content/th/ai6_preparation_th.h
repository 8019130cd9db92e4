/*
 * Supplies a short Thai packing list for each of six activities. Each list fills the single slot
 * of its topic, and kContent joins the topics with the English page's gallery to initialise
 * elements. The lists are independent of each other, but the topic keys have to match those used
 * by the English gallery.
 */
#pragma once

#include <string_view>

#include "pages/content/en/ai6_preparation_en.h"
#include "pages/topic_page.h"

namespace pages::content {

// The Preparation page of Aiyerweng in Thai.
class Ai6_ReadyTh : public platform::Controller {
  public:
    static constexpr std::string_view kFeature1 =
        "รายการสิ่งที่ต้องเตรียม\r\n\r\nรองเท้า ไฟฉาย เต๊น ยาประจำตัว อาหารกระป๋อง\r\n";
    static constexpr std::string_view kFeature2 = "รายการสิ่งที่ต้องเตรียม\r\n\r\nเสื้อ กางเกง\r\n";
    static constexpr std::string_view kFeature3 =
        "รายการสิ่งที่ต้องเตรียม\r\n\r\nเสื้อกันหนาว ถุงมือ กล้องถ่ายรูป\r\n";
    static constexpr std::string_view kFeature4 = "รายการสิ่งที่ต้องเตรียม\r\n\r\nกล้องส่องดูนก\r\n";
    static constexpr std::string_view kFeature5 = "รายการสิ่งที่ต้องเตรียม\r\n\r\nเชือก ร้องเท้าผ้าใบ\r\n";
    static constexpr std::string_view kFeature6 =
        "รายการสิ่งที่ต้องเตรียม\r\n\r\nเบ็ดตกปลา อาหารปลา อุปกรณ์ตกปลา\r\n";

    // Hiking1, Rafting2 and BirdWatching4 are also keys on the Activity page, Ai4_ActivityTh,
    // where they stand for other Topic entries. SeeofFog3 is spelled differently from that page's
    // SeaofMist3, so do not copy keys between the two.
    static constexpr Topic kTopics[] = {
        {"Hiking1", "เดินป่า", "", {{"text_Feature1", kFeature1}}},
        {"Rafting2", "ล่องแก่ง", "", {{"text_Feature2", kFeature2}}},
        {"SeeofFog3", "ชมทะเลหมอก", "", {{"text_Feature3", kFeature3}}},
        {"BirdWatching4", "ดูนก", "", {{"text_Feature4", kFeature4}}},
        {"Climbing5", "ปีนเขา", "", {{"text_Feature5", kFeature5}}},
        {"Fishing6", "ตกปลา", "", {{"text_Feature6", kFeature6}}},
    };
    // The gallery: the English page's, the same pictures of the same topics, each
    // captioned by its topic's caption here.
    static constexpr const auto& kGallery = Ai6_ReadyEN::kGallery;
    static constexpr PageContent kContent{.topics = kTopics, .gallery = kGallery};

    PageElements elements{kContent};
};

}  // namespace pages::content
