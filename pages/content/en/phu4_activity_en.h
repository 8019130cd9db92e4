/*
 * Describes five outdoor activities around Phu Khao Thong in English, from a hilltop walk to
 * hornbill watching, as constant data that a page object turns into its elements. Each topic joins
 * its own feature and tourist texts with one contact text common to the page. The gallery points
 * to topics by key, and kContent gathers topics and gallery into the single value the elements are
 * built from.
 */
#pragma once

#include <string_view>

#include "pages/topic_page.h"

namespace pages::content {

// The Activity page of Phu Khao Thong in English.
class Phu4_ActivityEN : public platform::Controller {
  public:
    static constexpr std::string_view kFeature1 =
        "Feature\r\n\r\nIt’s the 1-kilometer walking route to Phusala hilltop.\r\n\r\n";
    // With a rented tent the visitor pays 200 + 100 = 300 baht, and with their own tent just the
    // 100 baht service charge. The last sentence states that second sum again, so a new service
    // charge has to be written in both places.
    static constexpr std::string_view kTorist1 =
        "Tourist information\r\n\r\nPlease contact Phukaotong Administration office for joining "
        "the program. There will be some expenses which are 200 baht for tent renting and 100 baht "
        "for service charge (toilet and some hot drink). Pay only 100 baht if you bring your own "
        "tent.\r\n\r\n";
    static constexpr std::string_view kFeature2 =
        "Feature\r\n\r\nPha Pob Son cliff is in the Halabala Wildlife Sanctuary, one of the "
        "five most fertile forests in ASEAN. The forest trail up to it is rich in plants, with "
        "beautiful sea-of-mist views.\r\n\r\n";
    static constexpr std::string_view kTorist2 =
        "Tourist information\r\n\r\nThe walk up takes about two hours, with a local guide.\r\n\r\n";
    static constexpr std::string_view kFeature3 =
        "Feature\r\n\r\nKayak rafting on the upper Saiburi river, about 7 kilometers in two "
        "hours.\r\n\r\n";
    static constexpr std::string_view kTorist3 =
        "Tourist information\r\n\r\nRafting is possible from October to March, when the current is "
        "not too strong.\r\n\r\n";
    static constexpr std::string_view kFeature4 =
        "Feature\r\n\r\nBamboo rafting on a reservoir at Aipajo village.\r\n\r\n";
    static constexpr std::string_view kTorist4 =
        "Tourist information\r\n\r\nBamboo rafting is possible all year round.\r\n\r\n";
    static constexpr std::string_view kFeature5 =
        "Feature\r\n\r\nHornbill watching in the Halabala forest.\r\n\r\n";
    static constexpr std::string_view kTorist5 =
        "Tourist information\r\n\r\nHornbills can be seen all year round.\r\n\r\n";
    // All five topics show this one text, under the keys text_Contact1 to text_Contact5. An
    // activity with a different contact needs a constant of its own, since a change here reaches
    // the whole page.
    static constexpr std::string_view kContactOffice =
        "Contact person\r\n\r\nRuvarazidaz Ezoviduvize Duzuzodizoziva Dururaravadu\r\nPhukaothong, "
        "Sukhirin, Narathiwat 96190\r\nTel. 073 - 709725, 073 - 709726\r\n\r\n";

    // To add an activity, append a topic with a new key, number its three text keys with its
    // position (a sixth would use text_Feature6, text_Torist6 and text_Contact6) and give it a row
    // in kGallery. The keys are plain strings, so a misspelt one still compiles as an initializer
    // here.
    static constexpr Topic kTopics[] = {
        {"Pusala_1",
         "Walk to Phusala Hilltop",
         "Phusala, Narathiwat",
         {{"text_Feature1", kFeature1},
          {"text_Torist1", kTorist1},
          {"text_Contact1", kContactOffice}}},
        {"Papusub_2",
         "Walk up Pha Pob Son Cliff",
         "Pha Pob Son, Narathiwat",
         {{"text_Feature2", kFeature2},
          {"text_Torist2", kTorist2},
          {"text_Contact2", kContactOffice}}},
        {"Pukhoton_3",
         "Kayaking on the Upper Saiburi",
         "Saiburi River, Narathiwat",
         {{"text_Feature3", kFeature3},
          {"text_Torist3", kTorist3},
          {"text_Contact3", kContactOffice}}},
        {"Aipajo_4",
         "Bamboo Rafting at Aipajo",
         "Aipajo, Narathiwat",
         {{"text_Feature4", kFeature4},
          {"text_Torist4", kTorist4},
          {"text_Contact4", kContactOffice}}},
        {"Bird_5",
         "Hornbill Watching",
         "Halabala Forest, Narathiwat",
         {{"text_Feature5", kFeature5},
          {"text_Torist5", kTorist5},
          {"text_Contact5", kContactOffice}}},
    };
    // The gallery, in its order: each picture with the topic it belongs to, whose caption
    // it shows.
    static constexpr GalleryPicture kGallery[] = {
        {"activity_phu_1_hilltop_walk.svg", "Pusala_1"},
        {"activity_phu_2_cliff_walk.svg", "Papusub_2"},
        {"activity_phu_3_kayak.svg", "Pukhoton_3"},
        {"activity_phu_4_bamboo_raft.svg", "Aipajo_4"},
        {"activity_phu_5_hornbill_watching.svg", "Bird_5"},
    };
    // Designated initializers have to follow the order in which PageContent declares its members,
    // so topics stays before gallery. Both arrays are static and exist for the whole run of the
    // program.
    static constexpr PageContent kContent{.topics = kTopics, .gallery = kGallery};

    // Built anew for each page object, while the texts and tables are shared by all objects of the
    // class.
    PageElements elements{kContent};
};

}  // namespace pages::content
