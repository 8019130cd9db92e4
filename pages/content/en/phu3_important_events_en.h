/*
 * Holds the English texts of three Phu Khao Thong topics (a rocket festival, a sample farm and
 * gold panning) as compile-time constants and passes them to the page's elements. The text
 * constants feed kTopics, the gallery refers back to those topics by key, and kContent joins both
 * tables for the elements member. A static member's initializer sees just what is declared above
 * it, so the order texts, topics, gallery, content has to stay.
 */
#pragma once

#include <string_view>

#include "pages/topic_page.h"

namespace pages::content {

// The Important-events page of Phu Khao Thong in English.
class ControlPhu3_TeskalEN : public platform::Controller {
  public:
    static constexpr std::string_view kFeature1 =
        "Feature\r\n\r\nIt’s the only festival in the southern area aiming to preserve the culture "
        "of the original region, Isan, for the future generations.\r\n\r\n";
    static constexpr std::string_view kTorist1 =
        "Tourist information\r\n\r\nIt is held annually on Saturday, the 2nd week of June\r\n\r\n";
    // Topics 1 and 3 both show this contact, so an edit here changes two topics. Sample Farm has
    // its own address in kContact2, which repeats the telephone numbers; a new number has to go
    // into both constants.
    static constexpr std::string_view kContactOffice =
        "Contact person\r\n\r\nRuvarazidaz Ezoviduvize Duzuzodizoziva Dururaravadu\r\nPhukaothong, "
        "Sukhirin, Narathiwat 96190\r\nTel. 073 - 709725, 073 - 709726\r\n";
    static constexpr std::string_view kFeature2 =
        "Feature\r\n\r\nThe sample farm project offers canoeing, rafting and ATV riding for "
        "visitors, and farm produce at low prices.\r\n\r\n";
    static constexpr std::string_view kTorist2 =
        "Tourist information\r\n\r\nTourists should directly contact to the officers of the "
        "project \r\n\r\n";
    static constexpr std::string_view kContact2 =
        "Contact person\r\n\r\nRuvarazidaz Ezoviduvize Duzuzodizoziva Dururaravadu\r\nMoo 1, Ban "
        "Aipajo, Phu Khao Thong, Sukhirin, Narathiwat 96190\r\nTel. 073 - 709725, 073 - 709726\r\n";
    static constexpr std::string_view kFeature3 =
        "Feature\r\n\r\nTourists can go trying to pan gold with the villagers or buying pure gold "
        "at affordable prices. Many Chinese-Malay tourists prefer to buy gold that has just been "
        "popped up because it is believed to be a fortune. \r\n\r\n";
    static constexpr std::string_view kTorist3 =
        "Tourist information\r\n\r\nMore gold is washed down in the rainy season.\r\n\r\n";

    // The first string of a topic is the key that kGallery uses, so renaming Teskal_Farm_2 here
    // means renaming it there too. The digit that ends a text's key is the topic's position: the
    // second topic owns text_Feature2, text_Torist2 and text_Contact2.
    static constexpr Topic kTopics[] = {
        {"Teskal_Bunbagfi_1",
         "Bun Bang Fai Rocket Festival",
         "",
         {{"text_Feature1", kFeature1},
          {"text_Torist1", kTorist1},
          {"text_Contact1", kContactOffice}}},
        {"Teskal_Farm_2",
         "Sample Farm",
         "Sample Farm, Aipajo, Narathiwat",
         {{"text_Feature2", kFeature2}, {"text_Torist2", kTorist2}, {"text_Contact2", kContact2}}},
        {"Teskal_ronthon_3",
         "Gold Panning",
         "",
         {{"text_Feature3", kFeature3},
          {"text_Torist3", kTorist3},
          {"text_Contact3", kContactOffice}}},
    };
    // The gallery, in its order: each picture with the topic it belongs to, whose caption
    // it shows.
    static constexpr GalleryPicture kGallery[] = {
        {"events_phu_1_rocket_festival.svg", "Teskal_Bunbagfi_1"},
        {"events_phu_2_sample_farm.svg", "Teskal_Farm_2"},
        {"events_phu_3_gold_panning.svg", "Teskal_ronthon_3"},
    };
    static constexpr PageContent kContent{.topics = kTopics, .gallery = kGallery};

    // Not static, unlike the tables: each page object builds its own elements from the one shared
    // kContent.
    PageElements elements{kContent};
};

}  // namespace pages::content
