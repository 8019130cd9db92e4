/*
 * Gives visitors the practical English texts for Phu Khao Thong: how to get there, where to stay
 * and eat, and other services. The topics divide into differing numbers of text elements, four for
 * transport but one for restaurants. Pictures are tied to topics by key, and captions are tied to
 * pictures by file name. kContent passes all three tables to the elements member.
 */
#pragma once

#include <string_view>

#include "pages/topic_page.h"

namespace pages::content {

// The Service page of Phu Khao Thong in English. Its returns keep their English
// names in every language and open the menus of the page's own language.
class Phu5_ServiceEN : public platform::Controller {
  public:
    // This and the next three constants form one numbered guide, cut into a text for each way of
    // travelling. Each carries its own number and opens with two line breaks that set it off, so a
    // new way inserted in the middle means renumbering those after it.
    static constexpr std::string_view kTransport1 =
        "\r\n\r\n1. By Train:\r\n- Train No.: 171\r\n- Train No.: 37\r\n";
    static constexpr std::string_view kTransport2 =
        "\r\n\r\n2. By car\r\nMain Road from Sungai Kolok \r\n1.Sungai Kolok – Waeng – Bukit Ta – "
        "Phu Khao THong(Road No. 4057 – 4062)";
    static constexpr std::string_view kTransport3 =
        "\r\n\r\n3. By Flight\r\nHatyai International Airport\r\nAirlines\r\n- Thai Smile\r\n- Nok "
        "Air\r\n- Thai Air Asia\r\n-Thai Lionair\r\n- Bangkok Airways\r\n";
    static constexpr std::string_view kTransport4 =
        "\r\n\r\n4. By Bus\r\nVIP first class: 32 seats\r\nBangkok – Sungai Kolok\r\nFirst class: "
        "50 seats\r\nBangkok – Sungai Kolok\r\nLocation:Bangkok southern bus terminal";
    // The two telephone numbers written here also stand in kFarmStay, kHomestays, kRestaurants and
    // kOtherServices. A change has to reach all five constants; in kOtherServices the pair is
    // split over two source lines, so a search for both numbers together does not find it.
    static constexpr std::string_view kResorts =
        "1. Resort\r\n- Resorts of Phu Khao Thong: ask the Phu Khao Thong Subdistrict "
        "Administrative Organization\r\nLocation Phu Khao Thong, Sukhirin, Narathiwat "
        "96190\r\nContact person: Tel. 073-709725, 073-709726\r\n";
    static constexpr std::string_view kFarmStay =
        "3.Farmstay\r\nFarm stays of Phu Khao Thong: ask the Phu Khao Thong Subdistrict "
        "Administrative Organization\r\nLocation Phu Khao Thong, Sukhirin, Narathiwat "
        "96190\r\nContact information: Tel. 073-709725, 073-709726\r\n";
    static constexpr std::string_view kHomestays =
        "2. Homestay\r\n- Homestays of Phu Khao Thong: ask the Phu Khao Thong Subdistrict "
        "Administrative Organization\r\nLocation Phu Khao Thong, Sukhirin, Narathiwat "
        "96190\r\nContact person: Tel. 073-709725, 073-709726\r\n";
    static constexpr std::string_view kRestaurants =
        "Thai Restuarant\r\n1.Restaurants of Sukhirin: ask the Phu Khao Thong Subdistrict "
        "Administrative Organization, Tel. 073-709725, 073-709726\r\n\r\nMuslim "
        "Restaurant\r\n\r\nLocation: Sukhirin, Narathiwat\r\n";
    // Numbering runs on two levels: items 6 and 7 each hold a list of their own that starts again
    // at 1. The outer number has to continue after such an inner list, as 7 does after the health
    // centers.
    static constexpr std::string_view kOtherServices =
        "1.Auto and tire shop\r\n2.Gas station\r\n3.ATM\r\n4.Currency exchange\r\n5.Tourist "
        "police\r\n\r\n6.Hospital\r\n1.Public health centers of Phu Khao Thong\r\nContact "
        "information: Phu Khao Thong Subdistrict Administrative Organization, Tel. 073-709725, "
        "073-709726\r\n\r\n7.Mobile network\r\n1.AIS\r\n2.Truemove\r\n3.Dtac(Limited services)\r\n";

    // The text keys follow two patterns: topic and part for the first three topics (text2_3 is the
    // third text of the second topic), but text_Feature4 for the last. Code that looks up a text
    // has to use the key exactly as written here.
    static constexpr Topic kTopics[] = {
        {"Transport_1",
         "Transport",
         "",
         {{"text1_1", kTransport1},
          {"text1_2", kTransport2},
          {"text1_3", kTransport3},
          {"text1_4", kTransport4}}},
        {"Hotel_2",
         "Accommodation",
         "",
         {{"text2_1", kResorts}, {"text2_2", kFarmStay}, {"text2_3", kHomestays}}},
        {"Restoren_3", "Restaurants", "", {{"text3_1", kRestaurants}}},
        {"Other_4", "Other Services", "", {{"text_Feature4", kOtherServices}}},
    };
    // The gallery, in its order: each picture with the topic it belongs to ("" for
    // none); and the captions of those that do not show their topic's.
    static constexpr GalleryPicture kGallery[] = {
        {"service_phu_1_transport.svg", "Transport_1"},
        {"service_phu_2_farm_stay.svg", "Hotel_2"},
        {"service_phu_3_thai_food.svg", "Restoren_3"},
        {"service_phu_4_health_centre.svg", "Other_4"},
    };
    // Each row replaces the topic's caption for one picture, so the first picture reads "Getting
    // There" while its topic stays "Transport". The file name is the link and has to be spelled as
    // in kGallery; when a picture is renamed, both tables change together.
    static constexpr PictureCaption kCaptions[] = {
        {"service_phu_1_transport.svg", "Getting There"},
        {"service_phu_2_farm_stay.svg", "Farm Stay"},
        {"service_phu_3_thai_food.svg", "Thai Food"},
        {"service_phu_4_health_centre.svg", "Health Center"},
    };
    // Names captions as well as topics and gallery, because the pictures here have captions of
    // their own.
    static constexpr PageContent kContent{
        .topics = kTopics, .gallery = kGallery, .captions = kCaptions};

    // One set of elements for each page object, made from the constant tables above.
    PageElements elements{kContent};
};

}  // namespace pages::content
