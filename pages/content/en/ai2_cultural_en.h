/*
 * Supplies one tourist page as compile-time data and has no logic of its own. The data builds up
 * in steps: text constants go into kTopics, the gallery refers to those topics by id, and kContent
 * bundles the tables for the PageElements member. The tables have static storage, so controller
 * objects share one copy of them, while elements belongs to each object. Topic ids and picture
 * file names are plain strings that the compiler does not match up, so a renamed id or file must
 * be changed in each table that uses it.
 */
#pragma once

#include <string_view>

#include "pages/topic_page.h"

namespace pages::content {

// The Cultural page of Aiyerweng in English.
class ControlAi2_CulturalEN : public platform::Controller {
  public:
    // Feature and tourist texts here end with an empty line and contact texts with a single line
    // break, so the three can follow one another with the contact last. Line breaks are written as
    // CR LF pairs, and new wording should keep to that.
    static constexpr std::string_view kFeature1 =
        "Feature\r\n\r\nChulaphon Phattana 10 village has an interesting history, beautiful nature "
        "and many herbs.\r\n\r\n";
    static constexpr std::string_view kTorist1 =
        "Tourist information\r\n\r\nThe village has facilities for tourists.\r\n\r\n";
    // Adjacent literals are joined with nothing between them, so each piece carries its own
    // trailing space. The curly apostrophe is not ASCII: the size of the view counts bytes, and in
    // UTF-8 that one character takes three.
    static constexpr std::string_view kContact1 =
        "Contact person\r\n\r\nWomen farmers’ group enterprise, Chulaphon Phattana 10 village, "
        "Aiyerweng, Betong, Yala. Aiyerweng Subdistrict Administration Organization 11/8 Moo 2, "
        "Aiyerweng, Betong, Yala 95110 Tel.0-7328-5111 Fax.0-7328-5072\r\n";
    static constexpr std::string_view kFeature2 =
        "Feature\r\n\r\nThe museum exhibits the historical Malaya communist party photographs, "
        "their equipment, appliances and instruments of that time\r\n\r\n";
    static constexpr std::string_view kTorist2 =
        "Tourist information\r\n\r\nIt’s located in Chulaphon Phattana 10 village\r\n\r\n";
    static constexpr std::string_view kContact2 =
        "Contact person\r\n\r\nWomen farmers’ group enterprise, Chulaphon Phattana 10 village, "
        "Aiyerweng, Betong, Yala 95110. For the enterprise’s number, ask the Aiyerweng Subdistrict "
        "Administration Organization, Tel.0-7328-5111\r\n";
    static constexpr std::string_view kFeature3 =
        "Feature\r\n\r\nThe museum exhibits the historical Malaya communist party photographs, "
        "their equipment, appliances and instruments of that time \r\n\r\n";
    static constexpr std::string_view kTorist3 =
        "Tourist information\r\n\r\nIt’s is located in Chulaphon Phattana 10 village\r\n\r\n";
    static constexpr std::string_view kContact3 =
        "Contact person\r\n\r\nRodirirov Eduvaruvari Zidazuduzoruzu Vuvozidozade 11/8 Moo 2, "
        "Aiyerweng, Betong, Yala 95110\r\nTel. 0 - 7328 - 5111\r\nFax. 0 - 7328 - 5072\r\n";
    static constexpr std::string_view kFeature4 =
        "Feature\r\n\r\nThe hanging bridge made from wood, crossing Pattani river is still used "
        "now. \r\n\r\n";
    static constexpr std::string_view kTorist4 =
        "Tourist information\r\n\r\nTourists are able to  walk down from the sea of mist viewpoint "
        "to the bridge \r\n\r\n";
    static constexpr std::string_view kContact4 =
        "Contact person\r\n\r\nRodirirov Eduvaruvari Zidazuduzoruzu Vuvozidozade 11/8 Moo 2, "
        "Aiyerweng, Betong, Yala 95110 Tel.0-7328-5111 Fax.0-7328-5072\r\n";

    // The digit in the text names is the topic's position, so the third topic has text_Feature3,
    // text_Torist3 and text_Contact3. Cul_Sal_4 is also a topic id on the Cultural page of Phu
    // Khao Thong, so an id identifies a topic only within its own page.
    static constexpr Topic kTopics[] = {
        {"Chulaphon1",
         "Chulaphon Phattana 10 Village",
         "Chulaphon Phattana 10 Village, Yala",
         {{"text_Feature1", kFeature1}, {"text_Torist1", kTorist1}, {"text_Contact1", kContact1}}},
        {"Historical2",
         "History Museum",
         "History Museum, Chulaphon Phattana 10 Village, Yala",
         {{"text_Feature2", kFeature2}, {"text_Torist2", kTorist2}, {"text_Contact2", kContact2}}},
        {"Cul_Sal_3",
         "Memorial",
         "Memorial, Chulaphon Phattana 10 Village, Yala",
         {{"text_Feature3", kFeature3}, {"text_Torist3", kTorist3}, {"text_Contact3", kContact3}}},
        {"Cul_Sal_4",
         "Wooden Hanging Bridge",
         "Wooden Hanging Bridge, Pattani River, Yala",
         {{"text_Feature4", kFeature4}, {"text_Torist4", kTorist4}, {"text_Contact4", kContact4}}},
    };
    // The gallery, in its order: each picture with the topic it belongs to ("" for
    // none); and the captions of those that do not show their topic's.
    static constexpr GalleryPicture kGallery[] = {
        {"culture_ai_1_village.svg", "Chulaphon1"},
        {"culture_ai_2_museum.svg", "Historical2"},
        {"culture_ai_3_memorial.svg", "Cul_Sal_3"},
        {"culture_ai_4_hanging_bridge.svg", "Cul_Sal_4"},
        {"culture_ai_5_herb_garden.svg", ""},
    };
    // The herb garden picture has an empty topic in kGallery and so no topic caption to show,
    // which is why it needs a row here, under exactly the same file name. The other four pictures
    // show their topic's caption and are left out.
    static constexpr PictureCaption kCaptions[] = {
        {"culture_ai_5_herb_garden.svg", "Herb Garden of the Village"},
    };
    // The initializer of a static member sees only names declared above it, so this must stay
    // below the three tables. Designated initializers must also follow the order in which
    // PageContent declares its members.
    static constexpr PageContent kContent{
        .topics = kTopics, .gallery = kGallery, .captions = kCaptions};

    // A default member initializer, so constructing the controller is enough to build its elements
    // from the shared kContent.
    PageElements elements{kContent};
};

}  // namespace pages::content
