/*
 * Holds the wording of one page as compile-time data: the texts go into kTopics, the topics and
 * the gallery into kContent, and each controller object builds its elements from that. The order
 * of declarations matters, since a static constexpr member can be used in another's initializer
 * only below its own declaration. A text that several topics share is stored once, so a change to
 * it shows in all of them.
 */
#pragma once

#include <string_view>

#include "pages/topic_page.h"

namespace pages::content {

// The Nature page of Aiyerweng in English.
class ControlAi1_NatureEN : public platform::Controller {
  public:
    static constexpr std::string_view kFeature1 =
        "Feature\r\n\r\nIt’s the wildest and biggest rainforest of Malay Peninsular\r\n\r\n";
    static constexpr std::string_view kTorist1 =
        "Tourist information\r\n\r\nIt’s suitable for field trip, camping and hiking.\r\n\r\n";
    // phoneNumbersIn takes no number from "445": it is a single group without a hyphen, and has 3
    // digits where 9 or 10 are needed.
    static constexpr std::string_view kContact1 =
        "Contact person\r\n\r\nBorder Patrol Police Company (BPP) 445\r\n";
    // Adjacent literals are joined with nothing between them, so the space that ends the first
    // piece keeps "in the" from becoming "inthe".
    static constexpr std::string_view kFeature2 =
        "Feature\r\n\r\nChaloemprakiat Waterfall falls from high cliffs covered with plants, in "
        "the middle of a verdant forest.\r\n\r\n";
    static constexpr std::string_view kTorist2 =
        "Tourist information\r\n\r\nIt’s suitable for travel all the year round.\r\n\r\n";
    static constexpr std::string_view kFeature3 =
        "Feature\r\n\r\nIt’s the most famous mist viewpoint in the southern part of Thailand. With "
        "a height of 2,038 meters above sea level, tourists can enjoy misty sea view from both "
        "east and west sides.\n\r\n";
    static constexpr std::string_view kTorist3 =
        "Tourist information\r\n\r\nSuitable for travel all the year round\r\n\r\n";
    static constexpr std::string_view kFeature4 =
        "Feature\r\n\r\nA thousand-year-old tree, the largest in southern Thailand. It takes about "
        "38 adults holding hands to reach around its trunk.\r\n\r\n";
    // Shared by GiganticTree4 and HotSpring5. The words are those of kTorist2, which ends in one
    // more line break and has to be edited separately.
    static constexpr std::string_view kToristYearRound =
        "Tourist information\r\n\r\nIt’s suitable for travel all the year round.\r\n";
    static constexpr std::string_view kFeature5 =
        "Feature\r\n\r\nA natural hot spring whose water is hot enough to boil eggs in 3 "
        "minutes.\r\n\r\n";
    // In "360-degree" a letter follows the hyphen, so readNumber stops after one group and
    // phoneNumbersIn takes no number from it.
    static constexpr std::string_view kFeature6 =
        "Feature\r\n\r\nThe Gunung Silipat sea of mist viewpoint stands 670 meters above sea level "
        "and gives a 360-degree view.\r\n\r\n";
    static constexpr std::string_view kTorist6 =
        "Tourist information\r\n\r\nNo more than 50 visitors are allowed. The hike up to "
        "the viewpoint takes about 30 minutes.\r\n";
    static constexpr std::string_view kFeature7 =
        "Feature\r\n\r\nLaong Rung is a large seven-tier waterfall on the boundary of Than To "
        "and Betong districts. Where the spray meets the sunlight, a rainbow appears.\r\n\r\n";
    static constexpr std::string_view kTorist7 =
        "Tourist information\r\n\r\nThe best time to visit is from October to March. Moss grows on "
        "the rocks, and the water is 2 to 3 meters deep.\r\n";
    // Shared by six topics, all but HalabalaForest1. From this text phoneNumbersIn yields one
    // number, shown as "0-7328-5111" and dialled as "073285111". The postcode "95110" has no
    // hyphen and too few digits, and the last number is left out because "Fax" stands before it on
    // its line; without that label it would count as a telephone number.
    static constexpr std::string_view kContactOffice =
        "Contact person\r\n\r\nRodirirov Eduvaruvari Zidazuduzoruzu Vuvozidozade 11/8 Moo 2, "
        "Aiyerweng, Betong, Yala 95110\r\nTel.0-7328-5111\r\nFax.0-7328-5072\r\n";

    // The first string of an entry is the identifier that kGallery repeats, so renaming one means
    // changing both. Element names end in the topic's own number even where the text is shared:
    // kContactOffice stands under "text_Contact2" up to "text_Contact7".
    static constexpr Topic kTopics[] = {
        {"HalabalaForest1",
         "Halabala Forest",
         "Halabala Forest, Yala",
         {{"text_Feature1", kFeature1}, {"text_Torist1", kTorist1}, {"text_Contact1", kContact1}}},
        {"Chaloemprakiat2",
         "Chaloemprakiat Waterfall",
         "Chaloemprakiat Waterfall, Yala",
         {{"text_Feature2", kFeature2},
          {"text_Torist2", kTorist2},
          {"text_Contact2", kContactOffice}}},
        {"wKabus3",
         "Aiyerweng Sea of Mist",
         "Aiyerweng Sea of Mist, Yala",
         {{"text_Feature3", kFeature3},
          {"text_Torist3", kTorist3},
          {"text_Contact3", kContactOffice}}},
        {"GiganticTree4",
         "Gigantic Tree",
         "",
         {{"text_Feature4", kFeature4},
          {"text_Torist4", kToristYearRound},
          {"text_Contact4", kContactOffice}}},
        {"HotSpring5",
         "Hot Spring",
         "",
         {{"text_Feature5", kFeature5},
          {"text_Torist5", kToristYearRound},
          {"text_Contact5", kContactOffice}}},
        {"GunungSilipat6",
         "Gunung Silipat Viewpoint",
         "Gunung Silipat, Yala",
         {{"text_Feature6", kFeature6},
          {"text_Torist6", kTorist6},
          {"text_Contact6", kContactOffice}}},
        {"LaongRung7",
         "Laong Rung Waterfall",
         "Laong Rung Waterfall, Yala",
         {{"text_Feature7", kFeature7},
          {"text_Torist7", kTorist7},
          {"text_Contact7", kContactOffice}}},
    };
    // The gallery, in its order: each picture with the topic it belongs to, whose caption
    // it shows.
    static constexpr GalleryPicture kGallery[] = {
        {"nature_ai_1_halabala.svg", "HalabalaForest1"},
        {"nature_ai_2_chaloemprakiat.svg", "Chaloemprakiat2"},
        {"nature_ai_3_sea_of_mist.svg", "wKabus3"},
        {"nature_ai_4_gigantic_tree.svg", "GiganticTree4"},
        {"nature_ai_5_hot_spring.svg", "HotSpring5"},
        {"nature_ai_6_gunung_silipat.svg", "GunungSilipat6"},
        {"nature_ai_7_laong_rung.svg", "LaongRung7"},
    };
    // Designated initializers have to follow the order in which PageContent declares its members.
    static constexpr PageContent kContent{.topics = kTopics, .gallery = kGallery};

    // Each controller object has its own elements, while the content they are built from is one
    // constant for the whole class.
    PageElements elements{kContent};
};

}  // namespace pages::content
