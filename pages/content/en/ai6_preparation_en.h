/*
 * Lists what to pack for six activities, with a single text for each topic and no tourist or
 * contact texts. The six pictures follow the topics one to one and show their captions, so
 * kContent needs only the two tables before it goes to the PageElements member.
 */
#pragma once

#include <string_view>

#include "pages/topic_page.h"

namespace pages::content {

// The Preparation page of Aiyerweng in English.
class Ai6_ReadyEN : public platform::Controller {
  public:
    // Each list repeats the heading in its own text, so a change to the heading must be made in
    // all six constants.
    static constexpr std::string_view kFeature1 =
        "Preparing items list\r\n\r\nsneakers, torch, tent, first aid kit, canned food\r\n";
    static constexpr std::string_view kFeature2 = "Preparing items list\r\n\r\nshirt, trousers\r\n";
    static constexpr std::string_view kFeature3 =
        "Preparing items list\r\n\r\njacket, gloves, camera\r\n";
    static constexpr std::string_view kFeature4 = "Preparing items list\r\n\r\nbinoculars\r\n";
    static constexpr std::string_view kFeature5 = "Preparing items list\r\n\r\nrope, sneakers\r\n";
    static constexpr std::string_view kFeature6 =
        "Preparing items list\r\n\r\nfishing pole, fishing baits, fishing equipment\r\n";

    // The place line is empty throughout this page. Ids are matched as exact strings, so SeeofFog3
    // must be spelled the same way here and in kGallery.
    static constexpr Topic kTopics[] = {
        {"Hiking1", "Hiking", "", {{"text_Feature1", kFeature1}}},
        {"Rafting2", "Rafting", "", {{"text_Feature2", kFeature2}}},
        {"SeeofFog3", "Sea of Mist", "", {{"text_Feature3", kFeature3}}},
        {"BirdWatching4", "Bird Watching", "", {{"text_Feature4", kFeature4}}},
        {"Climbing5", "Climbing", "", {{"text_Feature5", kFeature5}}},
        {"Fishing6", "Fishing", "", {{"text_Feature6", kFeature6}}},
    };
    // The gallery, in its order: each picture with the topic it belongs to, whose caption
    // it shows.
    static constexpr GalleryPicture kGallery[] = {
        {"ready_ai_1_hiking.svg", "Hiking1"},
        {"ready_ai_2_rafting.svg", "Rafting2"},
        {"ready_ai_3_sea_of_fog.svg", "SeeofFog3"},
        {"ready_ai_4_bird_watching.svg", "BirdWatching4"},
        {"ready_ai_5_climbing.svg", "Climbing5"},
        {"ready_ai_6_fishing.svg", "Fishing6"},
    };
    // Must stay below both tables, since a static member's initializer can use only names already
    // declared.
    static constexpr PageContent kContent{.topics = kTopics, .gallery = kGallery};

    PageElements elements{kContent};
};

}  // namespace pages::content
