/*
 * Lays out five outdoor activities as constant data, with three texts and one picture for each.
 * The texts are named by kTopics, the gallery points back at the topics by id, and kContent joins
 * the two tables for the PageElements member. The order of declaration matters, because each
 * static table can use only what stands above it. To add an activity, write its texts first, then
 * its topic row, then its picture row; the array sizes follow from the initializers and need no
 * change.
 */
#pragma once

#include <string_view>

#include "pages/topic_page.h"

namespace pages::content {

// The Activity page of Aiyerweng in English.
class Ai4_ActivityEN : public platform::Controller {
  public:
    // The numbered constants are tied to their topics only by the rows of kTopics. Moving a topic
    // to another position does not renumber its constants or its text names.
    static constexpr std::string_view kFeature1 =
        "Feature\r\n\r\nTourists can try hiking in the Halabala National Park and climbing the "
        "Gunung Silipat Mountain.\r\n\r\n";
    static constexpr std::string_view kTorist1 =
        "Tourist information\r\n\r\nTourists are recommend to check the climate before traveling "
        "and should contact the tour operators in advance\r\n\r\n";
    // This contact text ends with an empty line, while the other four on the page end with a
    // single line break, so the space after it is one line larger.
    static constexpr std::string_view kContact1 =
        "Contact person\r\n\r\nAiyerwengSubdistrict Administration Organization 11/8 Moo 2, "
        "Aiyerweng, Betong, Yala 95110 Tel.0-7328-5111 Fax.0-7328-5072\r\n\r\n";
    static constexpr std::string_view kFeature2 =
        "Feature\r\n\r\nRafting on the rapids of the Pattani river, by kayak or by bamboo "
        "raft.\r\n\r\n";
    static constexpr std::string_view kTorist2 =
        "Tourist information\r\n\r\nTourists should check the weather before the trip and contact "
        "a rafting operator in advance.\r\n\r\n";
    static constexpr std::string_view kContact2 =
        "Contact person\r\n\r\n- Aiyerweng Subdistrict Administration Organization (ask here about "
        "rafting operators) Tel.0-7328-5111 Fax.0-7328-5072\r\n";
    // The list is plain text: the hyphens and the CR LF pairs are its only structure, so another
    // viewpoint is added as one more line that starts with a hyphen and a space. The empty line at
    // the end must stay last.
    static constexpr std::string_view kFeature3 =
        "Feature\r\n\r\n- The Aiyerweng sea of mist\r\n- The Gunung Silipat sea of "
        "mist\r\n\r\n";
    static constexpr std::string_view kTorist3 =
        "Tourist information\r\n\r\nTourists are recommend to go climbing to viewpoint at dawn. "
        "(before the sun rises)  \r\n\r\n";
    static constexpr std::string_view kContact3 =
        "Contact person\r\n\r\nAiyerweng Subdistrict Administration Organization 11/8 Moo 2, "
        "Aiyerweng, Betong, Yala 95110 Tel.0-7328-5111 Fax.0-7328-5072\r\n";
    static constexpr std::string_view kFeature4 =
        "Feature\r\n\r\nBird watching in the Halabala forest, home to more than ten kinds of "
        "hornbill.\r\n\r\n";
    static constexpr std::string_view kTorist4 =
        "Tourist information\r\n\r\nThe best months for bird watching are July and August.\r\n\r\n";
    // Two offices share this one text, separated by a line break. The telephone and fax numbers
    // stand after the second office and belong to it, so a number for the first would have to go
    // on the first line.
    static constexpr std::string_view kContact4 =
        "Contact person\r\n\r\nBorder Patrol Police Company (BPP) 445, Betong, Yala\r\nAiyerweng "
        "Subdistrict Administration Organization 11/8 Moo 2, Aiyerweng, Betong, Yala 95110 "
        "Tel.0-7328-5111 Fax.0-7328-5072\r\n";
    static constexpr std::string_view kFeature5 =
        "Feature\r\n\r\nA boat trip on the Bang Lang dam through the scenery of the Halabala "
        "forest.\r\n\r\n";
    static constexpr std::string_view kTorist5 =
        "Tourist information\r\n\r\nHerds of wild animals may be seen along the way.\r\n\r\n";
    static constexpr std::string_view kContact5 =
        "Contact person\r\n\r\nBorder Patrol Police Company (BPP) 445, Beton, Yala Rodirirov "
        "Eduvaruvari Zidazuduzoruzu Vuvozidozade 11/8 Moo 2, Aiyerweng, Betong, Yala 95110 Tel.0 - "
        "7328 - 5111 Fax.0 - 7328 - 5072 \r\n";

    // Hiking1 and BirdWatching4 are also ids on the Preparation page, where they carry different
    // texts. The sea of mist is SeaofMist3 here but SeeofFog3 there, so ids cannot be used to pair
    // the topics of the two pages.
    static constexpr Topic kTopics[] = {
        {"Hiking1",
         "Hiking",
         "Halabala National Park, Yala",
         {{"text_Feature1", kFeature1}, {"text_Torist1", kTorist1}, {"text_Contact1", kContact1}}},
        {"Rafting2",
         "Rafting on the Pattani River",
         "Pattani River, Yala",
         {{"text_Feature2", kFeature2}, {"text_Torist2", kTorist2}, {"text_Contact2", kContact2}}},
        {"SeaofMist3",
         "Sea of Mist at Dawn",
         "Aiyerweng Sea of Mist, Yala",
         {{"text_Feature3", kFeature3}, {"text_Torist3", kTorist3}, {"text_Contact3", kContact3}}},
        {"BirdWatching4",
         "Bird Watching",
         "Halabala Forest, Yala",
         {{"text_Feature4", kFeature4}, {"text_Torist4", kTorist4}, {"text_Contact4", kContact4}}},
        {"Sailing5",
         "Boat Trip on the Bang Lang Dam",
         "Bang Lang Dam, Yala",
         {{"text_Feature5", kFeature5}, {"text_Torist5", kTorist5}, {"text_Contact5", kContact5}}},
    };
    // The gallery, in its order: each picture with the topic it belongs to, whose caption
    // it shows.
    static constexpr GalleryPicture kGallery[] = {
        {"activity_ai_1_hiking.svg", "Hiking1"},
        {"activity_ai_2_rafting.svg", "Rafting2"},
        {"activity_ai_3_sea_of_mist_dawn.svg", "SeaofMist3"},
        {"activity_ai_4_bird_watching.svg", "BirdWatching4"},
        {"activity_ai_5_boat_trip.svg", "Sailing5"},
    };
    // Only topics and gallery are set, since each of the five pictures names a topic and shows its
    // caption. The file names in the gallery count 1 to 5 in step with the ids, but the link is
    // the id string beside each name, not the number.
    static constexpr PageContent kContent{.topics = kTopics, .gallery = kGallery};

    // No constructor is needed in this class, because this initializer supplies the page's data
    // whenever a controller is created.
    PageElements elements{kContent};
};

}  // namespace pages::content
