/*
 * Gathers practical information for visitors into four topics: transport, places to stay,
 * restaurants and other services. Unlike pages with a fixed set of three texts for each topic, the
 * topics here hold four, four, one and one. One accommodation text comes from shared_texts.h, and
 * the rest are defined in the class. The gallery has more pictures than there are topics, so
 * several pictures belong to none, and kCaptions gives each picture its own wording. kContent
 * joins the three tables for the PageElements member.
 */
#pragma once

#include <string_view>

#include "pages/content/shared_texts.h"
#include "pages/topic_page.h"

namespace pages::content {

// The Service page of Aiyerweng in English. Its returns keep their English
// names in every language and open the menus of the page's own language.
class Ai5_ServiceEN : public platform::Controller {
  public:
    // The transport texts open with two line breaks and close with one. Placed one after another,
    // the closing break ends the line of the first text and the next two leave two empty lines
    // before "2. Car".
    static constexpr std::string_view kTransport1 =
        "\r\n\r\n1. Train\r\nDescription: Bangkok - Yala\r\nLocation: Opposite to Krung Thai "
        "Bank\r\n";
    static constexpr std::string_view kTransport2 =
        "\r\n\r\n2. Car\r\nDescription:Yala - Betong\r\nLocation:Located at Sei-Ree market beside "
        "Yala railway  station\r\n";
    static constexpr std::string_view kTransport3 =
        "\r\n\r\n3. Plane\r\nDescription:Bangkok–Hat Yai\r\nLocation:From Betong "
        "airport\r\nAirport\r\nDescription:Hat Yai - Betong Airport or Hat Yai International "
        "Airport\r\nLocation:From Betong airport\r\n";
    static constexpr std::string_view kTransport4 =
        "\r\n\r\n4. Bus\r\nDescription:Hat Yai-Batong\r\nLocation:From Betong airport\r\n";
    static constexpr std::string_view kResorts =
        "1.Resort\r\n-Rim Than The Camping Resort\r\n-Ta-lae Mork Resort\r\n-Ban Suan Resort at "
        "Aiyerweng sea of fog\r\n-Cool Camping Resort\r\n";
    // Ends without a line break, as kTent does, whereas kResorts ends with one. Text added after
    // it must bring its own break.
    static constexpr std::string_view kGuestHouse =
        "2.Guest house\r\nAsk the Aiyerweng Subdistrict Administration Organization, "
        "Tel.0-7328-5111\r\nLocation:Aiyerweng, Betong, Yala 95110";
    // The number is part of the wording. The texts defined here are numbered 1, 2 and 4, and the
    // shared kAiHomestayText takes the third place in the Hotel_2 row, so reordering that row also
    // means renumbering the texts.
    static constexpr std::string_view kTent =
        "4.Tent\r\nAsk the Aiyerweng Subdistrict Administration Organization, Tel.0-7328-5111";
    static constexpr std::string_view kRestaurants =
        "Restuarant\r\n\r\n1.Traditional coffee tasting spot, Moo.3 Ban Kor Mor 36 \r\nContact "
        "Person: Aiyerweng Subdistrict Administration Organization, Tel.0-7328-5111\r\n2.Tilapia "
        "pizza shop, Aiyerweng \r\nContact Person: Aiyerweng Subdistrict Administration "
        "Organization, Tel.0-7328-5111";
    static constexpr std::string_view kOtherServices =
        "1.Auto and tire shop\r\n2.Gas station\r\n3.ATM\r\n4.Currency exchange\r\n5.Tourist "
        "police\r\n6.Hospital\r\n1.Public health centers of Aiyerweng\r\nContact information: "
        "Aiyerweng Subdistrict Administration Organization, Tel.0-7328-5111\r\n7.Mobile "
        "nekwork\r\n- AIS\r\n- Truemove\r\n- Dtec\r\n\r\nLocation: Ban KM. 9\r\n";

    // Text names follow topic and position, so text2_3 is the third text of the second topic. The
    // last topic is the exception, with text_Feature4 for its single text. An edit to
    // kAiHomestayText reaches whatever else uses that shared constant.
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
         {{"text2_1", kResorts},
          {"text2_2", kGuestHouse},
          {"text2_3", kAiHomestayText},
          {"text2_4", kTent}}},
        {"Restoren_3", "Restaurants", "", {{"text3_1", kRestaurants}}},
        {"Other_4", "Other Services", "", {{"text_Feature4", kOtherServices}}},
    };
    // The gallery, in its order: each picture with the topic it belongs to ("" for
    // none); and the captions of those that do not show their topic's.
    static constexpr GalleryPicture kGallery[] = {
        {"service_ai_1_train.svg", "Transport_1"},
        {"service_ai_2_car.svg", ""},
        {"service_ai_3_plane.svg", ""},
        {"service_ai_4_bus.svg", ""},
        {"service_ai_5_resort.svg", "Hotel_2"},
        {"service_ai_6_homestay.svg", ""},
        {"service_ai_7_restaurant.svg", "Restoren_3"},
        {"service_ai_8_services.svg", "Other_4"},
    };
    // All eight gallery pictures have a row, including those with a topic. For example,
    // service_ai_5_resort.svg belongs to Hotel_2, which is titled Accommodation, but its caption
    // is Resort. The three pictures of car, plane and bus, and the homestay one, have no topic to
    // take a caption from.
    static constexpr PictureCaption kCaptions[] = {
        {"service_ai_1_train.svg", "Train"},
        {"service_ai_2_car.svg", "Car"},
        {"service_ai_3_plane.svg", "Plane"},
        {"service_ai_4_bus.svg", "Tour Bus"},
        {"service_ai_5_resort.svg", "Resort"},
        {"service_ai_6_homestay.svg", "Homestay"},
        {"service_ai_7_restaurant.svg", "Restaurant"},
        {"service_ai_8_services.svg", "Everyday Services"},
    };
    // Dropping the captions here would still compile, but the pictures without a topic would lose
    // their wording.
    static constexpr PageContent kContent{
        .topics = kTopics, .gallery = kGallery, .captions = kCaptions};

    // Each controller object gets its own elements, built from the one shared kContent.
    PageElements elements{kContent};
};

}  // namespace pages::content
