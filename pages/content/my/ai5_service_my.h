/*
 * Supplies the Malay wording about transport, lodging, food and other services as compile-time
 * data. The texts are gathered into kTopics, which kContent joins with the English page's gallery
 * and the local captions, and a page object builds its elements from kContent. The constants are
 * shared by all instances and never change; only elements belongs to the object. A static member's
 * initializer can use only members declared above it, so the order of texts, tables and content
 * has to stay.
 */
#pragma once

#include <string_view>

#include "pages/content/en/ai5_service_en.h"
#include "pages/content/shared_texts.h"
#include "pages/topic_page.h"

namespace pages::content {

// The Service page of Aiyerweng in Malay. Its returns keep their English
// names in every language and open the menus of the page's own language.
class Ai5_ServiceMy : public platform::Controller {
  public:
    // Adjacent literals are joined with nothing between them, so the space that ends a piece
    // belongs to the sentence: without the one after "Yala," the text would run straight into
    // "terletak". Line breaks come from the written \r\n pairs, not from the layout of the source.
    static constexpr std::string_view kTransport1 =
        "\r\n\r\n1. Kereta Api\r\nCiri-ciri: Bangkok - Yala\r\nLokasi:Stesen kereta api Yala, "
        "terletak berhadapan dengan Krung Thai Bank\r\n";
    static constexpr std::string_view kTransport2 =
        "\r\n\r\n2. Kereta\r\nCiri-ciri:Yala - Betong\r\nLokasi:Terletak di pasar Seri di Yala "
        "berdekatan dengan  jalan kereta api\r\n";
    static constexpr std::string_view kTransport3 =
        "\r\n\r\n3. Pesawat\r\nCiri-ciri:Bangkok–Hat Yai\r\nLokasi:Lapangan Terbang "
        "Hatyai\r\nAirport\r\nCiri-ciri :Lapangan   Terbang Betong atau  Lapangan   Terbang "
        "Hatyai\r\nLokasi:Terletak di daerah bandar Betong, Yala\r\n";
    static constexpr std::string_view kTransport4 =
        "\r\n\r\n4. Bas Pelancongan\r\nCiri-ciri:Hat Yai-Batong\r\nLokasi:Pengangkutan "
        "Thailand\r\n";
    static constexpr std::string_view kResorts =
        "1.Resort\r\n-Rim Than The Camping Resort\r\n-Ta-lae Mork Resort\r\n-Ban Suan Resort, Di "
        "laut kabut, Aiyer Weng\r\n-Cool Camping Resort\r\n";
    // Ends without a line break, unlike kResorts, so this text does not itself start a new line
    // for whatever is listed after it.
    static constexpr std::string_view kGuestHouse =
        "2.Guest house\r\nHubungi Pusat Pentadbiran Subdaerah Aiyer Weng, Telefon "
        "0-7328-5111\r\nLokasi: Subdaerah Aiyer Weng, Daerah Betong, Wilayah Yala 95110";
    static constexpr std::string_view kTent =
        "4.Tent\r\nHubungi Pusat Pentadbiran Subdaerah Aiyer Weng, Telefon 0-7328-5111";
    static constexpr std::string_view kRestaurants =
        "Restuarant\r\n\r\n1.Tempat mencuba kopi tradisional, Desa No. 3, KM 36 \r\nPejabat "
        "perhubungan: Pusat Pentadbiran Subdaerah Aiyer Weng, Telefon 0-7328-5111\r\n2.Kedai piza "
        "tilapia, Aiyer Weng \r\nPejabat perhubungan: Pusat Pentadbiran Subdaerah Aiyer Weng, "
        "Telefon 0-7328-5111";
    static constexpr std::string_view kOtherServices =
        "1.Tempat Pembaiki\r\n2.Stesen Petrol\r\n3.ATM\r\n4.Tukaran Wang\r\n5.Polis "
        "pelancong\r\n6.Perkhidmatan Kesihatan\r\n- Pusat kesihatan awam Aiyer Weng: hubungi Pusat "
        "Pentadbiran Subdaerah Aiyer Weng, Telefon 0-7328-5111\r\n7.Jaringan telefon\r\n- AIS\r\n- "
        "Truemove\r\n- Dtac\r\n\r\nLokasi:Ban KM. 9\r\n";

    // The order inside a topic matters because the texts carry their own numbers: kResorts is 1,
    // kGuestHouse is 2 and kTent is 4, which leaves the third position to the shared homestay
    // text. Text names do not follow one pattern (text2_3, but text_Feature4), so a lookup has to
    // use the exact string.
    static constexpr Topic kTopics[] = {
        {"Transport_1",
         "Pengangkutan",
         "",
         {{"text1_1", kTransport1},
          {"text1_2", kTransport2},
          {"text1_3", kTransport3},
          {"text1_4", kTransport4}}},
        {"Hotel_2",
         "Penginapan",
         "",
         {{"text2_1", kResorts},
          {"text2_2", kGuestHouse},
          {"text2_3", kAiHomestayText},
          {"text2_4", kTent}}},
        {"Restoren_3", "Restoran", "", {{"text3_1", kRestaurants}}},
        {"Other_4", "Perkhidmatan Lain", "", {{"text_Feature4", kOtherServices}}},
    };
    // The gallery: the English page's, the same pictures of the same topics, each
    // captioned by its topic's caption here where it has no caption of its own
    // (kCaptions).
    static constexpr const auto& kGallery = Ai5_ServiceEN::kGallery;
    // One topic can cover pictures of quite different things, such as a train, a car, a plane and
    // a bus, which its single caption could not tell apart. The entries go from 1 to 6 and then to
    // 8; a picture without an entry takes its topic's caption. If a picture file is renamed, its
    // entry here must be renamed too.
    static constexpr PictureCaption kCaptions[] = {
        {"service_ai_1_train.svg", "Kereta Api"},
        {"service_ai_2_car.svg", "Kereta"},
        {"service_ai_3_plane.svg", "Pesawat"},
        {"service_ai_4_bus.svg", "Bas Pelancongan"},
        {"service_ai_5_resort.svg", "Resort"},
        {"service_ai_6_homestay.svg", "Homestay"},
        {"service_ai_8_services.svg", "Perkhidmatan Asas"},
    };
    // Designated initializers must follow the order in which PageContent declares its members, so
    // these three cannot be shuffled. The gallery is the English page's own object, so a picture
    // added there reaches this page as well and may need a Malay caption above.
    static constexpr PageContent kContent{
        .topics = kTopics, .gallery = kGallery, .captions = kCaptions};

    // Every page object builds its own, after its Controller base. kContent has static storage, so
    // anything kept from it outlives the object.
    PageElements elements{kContent};
};

}  // namespace pages::content
