/*
 * Presents five natural sights as constant data, each with a feature text and a tourist text of
 * its own. The contact text is the same for the five topics and comes from shared_texts.h, so no
 * contact constants are defined in the class. kTopics names the texts, the gallery ties one
 * picture to each topic by id, and kContent passes both tables to the PageElements member.
 * Everything but that member is fixed at compile time and shared by the controller objects.
 */
#pragma once

#include <string_view>

#include "pages/content/shared_texts.h"
#include "pages/topic_page.h"

namespace pages::content {

// The Nature page of Phu Khao Thong in English.
class ControlPhu1_NatureEN : public platform::Controller {
  public:
    // Feature texts are a heading, an empty line, the body and a closing empty line. The heading
    // is part of the text, so it has to be repeated in each new constant.
    static constexpr std::string_view kFeature1 =
        "Feature\r\n\r\nThe Halabala forest is the largest tropical rainforest of the Malay "
        "Peninsula and the main hornbill habitat in Thailand, with up to 10 species.\r\n\r\n";
    static constexpr std::string_view kTorist1 =
        "Tourist information\r\n\r\nThe best time to visit is from late February to "
        "September.\r\n\r\n";
    static constexpr std::string_view kFeature2 =
        "Feature\r\n\r\nThe waterfall is by the gold mine’s former power plant, which was later "
        "turned into a hydropower plant supplying local households.\r\n\r\n";
    static constexpr std::string_view kTorist2 =
        "Tourist information\r\n\r\nThe road to the waterfall is narrow, and the water is "
        "cold.\r\n\r\n";
    static constexpr std::string_view kFeature3 =
        "Feature\r\n\r\nA well-known mist viewpoint facing the Thailand–Malaysia border, where "
        "visitors can also watch the sunrise.\r\n\r\n";
    // This tourist text and the two after it end with one line break, while the first two end with
    // an empty line. The gap before whatever follows is therefore one line smaller for topics 3 to
    // 5.
    static constexpr std::string_view kTorist3 =
        "Tourist information\r\n\r\nCamping is possible. There are restrooms and bamboo benches, "
        "and tents can be rented.\r\n";
    static constexpr std::string_view kFeature4 =
        "Feature\r\n\r\nPha Pob Son is a cliff and mist viewpoint with views of the "
        "Thailand–Malaysia border.\r\n\r\n";
    static constexpr std::string_view kTorist4 =
        "Tourist information\r\n\r\nThe climb is steep: about two hours up and one hour down. A "
        "porter service is available.\r\n";
    // The measurements are wording only and are held nowhere else in the class, so a correction is
    // made in this one constant.
    static constexpr std::string_view kFeature5 =
        "Feature\r\n\r\nKrapong or Sompong Giant Tree is a hundred-year-old tree with 30 meters "
        "high and 25 meters in perimeter or 27 men’s embrace. Its roots spread out covering 4 "
        "meters area. It was registered as 1 of 65 notable trees of the nation.\r\n\r\n";
    static constexpr std::string_view kTorist5 =
        "Tourist information\r\n\r\nIt’s about 200 meters from the main road.\r\n";

    // The five contact entries have different names, text_Contact1 to text_Contact5, but the same
    // shared view. Editing kPhuOfficeContactEN changes them all at once; a topic that needs its
    // own contact should get its own constant instead. The place line is empty only for the
    // waterfall.
    static constexpr Topic kTopics[] = {
        {"halabala1",
         "Halabala Forest",
         "Halabala Forest, Narathiwat",
         {{"text_Feature1", kFeature1},
          {"text_Torist1", kTorist1},
          {"text_Contact1", kPhuOfficeContactEN}}},
        {"water2",
         "Power Plant Waterfall",
         "",
         {{"text_Feature2", kFeature2},
          {"text_Torist2", kTorist2},
          {"text_Contact2", kPhuOfficeContactEN}}},
        {"pusala3",
         "Phusala Mist Viewpoint",
         "Phusala, Narathiwat",
         {{"text_Feature3", kFeature3},
          {"text_Torist3", kTorist3},
          {"text_Contact3", kPhuOfficeContactEN}}},
        {"papb4",
         "Pha Pob Son Cliff",
         "Pha Pob Son, Narathiwat",
         {{"text_Feature4", kFeature4},
          {"text_Torist4", kTorist4},
          {"text_Contact4", kPhuOfficeContactEN}}},
        {"tonkapong5",
         "Krapong Giant Tree",
         "Krapong Giant Tree, Narathiwat",
         {{"text_Feature5", kFeature5},
          {"text_Torist5", kTorist5},
          {"text_Contact5", kPhuOfficeContactEN}}},
    };
    // The gallery, in its order: each picture with the topic it belongs to, whose caption
    // it shows.
    static constexpr GalleryPicture kGallery[] = {
        {"nature_phu_1_halabala_hornbill.svg", "halabala1"},
        {"nature_phu_2_power_plant_waterfall.svg", "water2"},
        {"nature_phu_3_pusala_viewpoint.svg", "pusala3"},
        {"nature_phu_4_pha_pob_son.svg", "papb4"},
        {"nature_phu_5_krapong_tree.svg", "tonkapong5"},
    };
    // Captions are left at their default because each picture names a topic. The ids in the
    // gallery must match kTopics letter for letter, including the lower-case start of halabala1
    // and papb4; a mismatch is not a compile error.
    static constexpr PageContent kContent{.topics = kTopics, .gallery = kGallery};

    // Initialized here so that a controller needs no arguments to receive its page. kContent
    // exists once for the class, and this member exists once for each object.
    PageElements elements{kContent};
};

}  // namespace pages::content
