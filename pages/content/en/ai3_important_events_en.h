/*
 * Describes four local attractions as constants: a festival, a herb garden, a coffee and a pizza.
 * Each topic takes three texts, and each has exactly one picture, listed in the same order as the
 * topics. That one-to-one match is why no caption table is needed. The finished kContent is handed
 * to the PageElements member when a controller object is constructed, and nothing here changes
 * afterwards at run time except what that member does itself.
 */
#pragma once

#include <string_view>

#include "pages/topic_page.h"

namespace pages::content {

// The Important-events page of Aiyerweng in English.
class ControlAi3_TeskalEN : public platform::Controller {
  public:
    // The views hold only a pointer and a length. They point at string literals, which live as
    // long as the program, so the tables below can keep the views without owning any text.
    static constexpr std::string_view kFeature1 =
        "Feature\r\n\r\nThe annual festival held in the fruit season when the villagers harvest "
        "some fruist from their gardens then let visitors taste the buffet organic fruit which are "
        "luscious and delicious.     \r\n\r\n";
    // The wording names the season and gives no dates, so it does not go out of date from one year
    // to the next.
    static constexpr std::string_view kTorist1 =
        "Tourist information\r\n\r\nThe festival is held every year in the fruit season; please "
        "check the dates before traveling.\r\n\r\n";
    // The office's telephone number is written out in each of the four contact texts of this page,
    // not taken from a common constant. A change of number means editing all four.
    static constexpr std::string_view kContact1 =
        "Contact person\r\n\r\nWomen farmers’ group enterprise, Aiyerweng, Betong, Yala. Aiyerweng "
        "Subdistrict Administration Organization 11/8 Moo 2, Aiyerweng, Betong, Yala 95110 "
        "Tel.0-7328-5111 Fax.0-7328-5072\r\n";
    static constexpr std::string_view kFeature2 =
        "Feature\r\n\r\nA garden of rare herbs, with information about the herbs for "
        "visitors.\r\n\r\n";
    static constexpr std::string_view kTorist2 =
        "Tourist information\r\n\r\nThe herb garden is on the way to the Gigantic Tree.\r\n\r\n";
    static constexpr std::string_view kContact2 =
        "Contact person\r\n\r\nWomen farmers’ group enterprise, Aiyerweng, Betong, Yala.  "
        "Aiyerweng Subdistrict Administration Organization 11/8 Moo 2, Aiyerweng, Betong, Yala "
        "95110 Tel.0-7328-5111 Fax.0-7328-5072\r\n";
    static constexpr std::string_view kFeature3 =
        "Feature\r\n\r\nThe ancient coffee pounded from original wooden mortar tastes strong, "
        "aromatic and delicious.  \r\n\r\n";
    static constexpr std::string_view kTorist3 =
        "Tourist information\r\n\r\nThe coffee is available to taste the coffee at Moo.3 Ban Kor "
        "Mor 36 \r\n\r\n";
    static constexpr std::string_view kContact3 =
        "Contact person\r\n\r\nRodirirov Eduvaruvari Zidazuduzoruzu Vuvozidozade 11/8 Moo 2, "
        "Aiyerweng, Betong, Yala 95110 Tel.0-7328-5111 Fax.0-7328-5072 \r\n";
    static constexpr std::string_view kFeature4 =
        "Feature\r\n\r\nThe pizza is adapted from seafood or Hawaiian topping to Tilapia fish "
        "which tastes delicious. The Tilapia fishes are from water flowing pond, so they are "
        "neither fishy nor with soil smell. The pizza is sold only in Aiyerweng.  \r\n\r\n";
    // The opening hours and the 30 minutes' notice exist only as wording. The class holds no
    // separate value for them, so a change is made here alone.
    static constexpr std::string_view kTorist4 =
        "Tourist information\r\n\r\nThe shop is open from 10:00 to 20:00. Please call 30 minutes "
        "before you come.\r\n\r\n";
    // The number given is that of the administration office, not of the shop, and the text says
    // so; keep the two apart if the shop's own number is added.
    static constexpr std::string_view kContact4 =
        "Contact person\r\n\r\nTilapia pizza shop, Aiyerweng, Betong, Yala. For the shop’s "
        "telephone number, ask the Aiyerweng Subdistrict Administration Organization, "
        "Tel.0-7328-5111 \r\n";

    // The third field is a place line and is empty for the first two topics. Ids need not resemble
    // titles: AiyerwengBlack3 is titled Aiyerweng Traditional Coffee, and the gallery refers to it
    // by the id.
    static constexpr Topic kTopics[] = {
        {"FruitFestival1",
         "Fruit Festival",
         "",
         {{"text_Feature1", kFeature1}, {"text_Torist1", kTorist1}, {"text_Contact1", kContact1}}},
        {"HerbGarden2",
         "Rare Herb Garden",
         "",
         {{"text_Feature2", kFeature2}, {"text_Torist2", kTorist2}, {"text_Contact2", kContact2}}},
        {"AiyerwengBlack3",
         "Aiyerweng Traditional Coffee",
         "Ban Kor Mor 36, Yala",
         {{"text_Feature3", kFeature3}, {"text_Torist3", kTorist3}, {"text_Contact3", kContact3}}},
        {"Tilapia4",
         "Tilapia Pizza",
         "Tilapia Pizza, Aiyerweng, Yala",
         {{"text_Feature4", kFeature4}, {"text_Torist4", kTorist4}, {"text_Contact4", kContact4}}},
    };
    // The gallery, in its order: each picture with the topic it belongs to, whose caption
    // it shows.
    static constexpr GalleryPicture kGallery[] = {
        {"events_ai_1_fruit_festival.svg", "FruitFestival1"},
        {"events_ai_2_herb_garden.svg", "HerbGarden2"},
        {"events_ai_3_traditional_coffee.svg", "AiyerwengBlack3"},
        {"events_ai_4_tilapia_pizza.svg", "Tilapia4"},
    };
    // The captions member is left out and so takes its default. A picture added with an empty
    // topic, or one that needs its own caption, would call for a kCaptions table here as on the
    // Cultural page.
    static constexpr PageContent kContent{.topics = kTopics, .gallery = kGallery};

    // Built from kContent for each controller object; kContent is static and therefore outlives
    // the object, whatever elements keeps of it.
    PageElements elements{kContent};
};

}  // namespace pages::content
