/*
 * Covers four cultural sights: a mine, a temple, a boundary stone and a shrine. The class supplies
 * the feature and tourist texts, while a single shared office contact serves the four topics.
 * Control does not pass through these tables; they are joined in kContent, and creating a
 * controller hands that to its PageElements member. Topics and pictures are paired by id, one to
 * one and in the same order.
 */
#pragma once

#include <string_view>

#include "pages/content/shared_texts.h"
#include "pages/topic_page.h"

namespace pages::content {

// The Cultural page of Phu Khao Thong in English.
class ControlPhu2_CulturalEN : public platform::Controller {
  public:
    // The distance, dates and numbers of tunnels are plain wording, so the texts can be edited
    // freely as long as the heading and the closing empty line are kept.
    static constexpr std::string_view kFeature1 =
        "Feature\r\n\r\nThe old gold mine at Baan Tomoh, Moo 3, was built by the French before "
        "1931 and handed to the Thai government after the Indochina War. It has about 4 main "
        "tunnels and many small ones, and is now abandoned.\r\n\r\n";
    static constexpr std::string_view kTorist1 =
        "Tourist information\r\n\r\nThe mine is 800 meters from the Thailand–Malaysia "
        "border.\r\n\r\n";
    static constexpr std::string_view kFeature2 =
        "Feature\r\n\r\nA temple amid unspoilt nature. Visitors who do not want to climb can see "
        "the morning mist here.\r\n\r\n";
    static constexpr std::string_view kTorist2 =
        "Tourist information\r\n\r\nThe temple is easy to reach by car.\r\n\r\n";
    static constexpr std::string_view kFeature3 =
        "Feature\r\n\r\nThe boundary stone separates Sukhirin District of Thailand from Bukit Jeli "
        "of Malaysia. It was once opened as the border crossing.\r\n\r\n";
    // This notice about photographs is found only in this text, so it must be kept if the tourist
    // information is rewritten.
    static constexpr std::string_view kTorist3 =
        "Tourist information\r\n\r\nTaking  photos of Malay soldiers on duty at the Thailand – "
        "Malaysian border is prohibited\r\n\r\n";
    static constexpr std::string_view kFeature4 =
        "Feature\r\n\r\nA shrine to a Chinese goddess, revered by local people, by people of "
        "nearby provinces and by Chinese Malaysians.\r\n\r\n";
    static constexpr std::string_view kTorist4 =
        "Tourist information\r\n\r\nMany Thai and Malaysian visitors come to worship here.\r\n\r\n";

    // Topics 2 and 4 have an empty place line. The text names still count by position, so
    // text_Contact2 and text_Contact4 are separate entries although they show the same shared
    // text. Cul_Sal_4 here is the shrine, while on the Cultural page of Aiyerweng it is the
    // hanging bridge.
    static constexpr Topic kTopics[] = {
        {"Cul_Umong_1",
         "Old Gold Mine",
         "Old Gold Mine, Baan Tomoh, Narathiwat",
         {{"text_Feature1", kFeature1},
          {"text_Torist1", kTorist1},
          {"text_Contact1", kPhuOfficeContactEN}}},
        {"Cul_Wad_2",
         "Temple amid the Morning Mist",
         "",
         {{"text_Feature2", kFeature2},
          {"text_Torist2", kTorist2},
          {"text_Contact2", kPhuOfficeContactEN}}},
        {"Cul_Lak_3",
         "Boundary Stone",
         "Boundary Stone, Sukhirin, Narathiwat",
         {{"text_Feature3", kFeature3},
          {"text_Torist3", kTorist3},
          {"text_Contact3", kPhuOfficeContactEN}}},
        {"Cul_Sal_4",
         "Chinese Goddess Shrine",
         "",
         {{"text_Feature4", kFeature4},
          {"text_Torist4", kTorist4},
          {"text_Contact4", kPhuOfficeContactEN}}},
    };
    // The gallery, in its order: each picture with the topic it belongs to, whose caption
    // it shows.
    static constexpr GalleryPicture kGallery[] = {
        {"culture_phu_1_gold_mine.svg", "Cul_Umong_1"},
        {"culture_phu_2_temple.svg", "Cul_Wad_2"},
        {"culture_phu_3_boundary_stone.svg", "Cul_Lak_3"},
        {"culture_phu_4_shrine.svg", "Cul_Sal_4"},
    };
    // No captions are given, as the four pictures take theirs from their topics.
    static constexpr PageContent kContent{.topics = kTopics, .gallery = kGallery};

    // The class's only non-static member, filled from kContent when the controller is constructed.
    PageElements elements{kContent};
};

}  // namespace pages::content
