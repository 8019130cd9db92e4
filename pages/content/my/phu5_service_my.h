/*
 * Gathers Malay information on transport, lodging, restaurants and other services into four topics
 * of constant text. A topic may hold several texts, each a numbered section of its own, so the
 * numbers live in the wording and not in the data structure. kContent combines the topics with the
 * English page's gallery and with captions for single pictures, and a page object builds its
 * elements from that.
 */
#pragma once

#include <string_view>

#include "pages/content/en/phu5_service_en.h"
#include "pages/topic_page.h"

namespace pages::content {

// The Service page of Phu Khao Thong in Malay. Its returns keep their English
// names in every language and open the menus of the page's own language.
class Phu5_ServiceMy : public platform::Controller {
  public:
    // The transport texts open with two \r\n pairs, which keeps them apart if they are run
    // together. This one also ends with a pair, so three pairs, or two empty lines, would come
    // before kTransport2; that one ends without a pair, which leaves one empty line before
    // kTransport3.
    static constexpr std::string_view kTransport1 =
        "\r\n\r\n1.Kereta api:\r\n- Nombor kereta api.: 171 \r\n- Nombor kereta api.: 37 \r\n";
    static constexpr std::string_view kTransport2 =
        "\r\n\r\n2.Kereta\r\nJalan Utama dari  Sungai Kolok \r\n1.Sungai Kolok – Waeng – Bukit Ta "
        "– Phu Khao THong(Jalan No. 4057 – 4062)";
    // The airlines are unnumbered lines under number 3, so adding one does not disturb the
    // numbering of the transport texts.
    static constexpr std::string_view kTransport3 =
        "\r\n\r\n3.Kapal Terbang\r\nLapangan Terbang Antarabangsa Hat Yai\r\nPesawat\r\n- Thai "
        "Smile\r\n- Nok Air\r\n- Thai Air Asia\r\n-Thai Lionair\r\n- Bangkok Airways\r\n";
    static constexpr std::string_view kTransport4 =
        "\r\n\r\n4.Bas\r\nVIP Kelas Pertama: 32 seats \r\nBangkok – Sungai Kolok\r\nKelas Pertama: "
        "50 seats\r\nBangkok – Sungai Kolok\r\nLokasi:Terminal Bas Selatan Bangkok";
    static constexpr std::string_view kResorts =
        "1.Resort\r\n- Resort di Phu Khao Thong: hubungi Pusat Pentadbiran Subdaerah Phu Khao "
        "Thong\r\nLokasi: Phu Khao Thong, Sukhirin, Narathiwat 96190\r\nPejabat "
        "perhubungan: Telefon 073-709725, 073-709726\r\n";
    static constexpr std::string_view kFarmStay =
        "3.Farmstay\r\nFarmstay di Phu Khao Thong: hubungi Pusat Pentadbiran Subdaerah Phu Khao "
        "Thong\r\nLokasi: Phu Khao Thong, Sukhirin, Narathiwat 96190\r\nPejabat "
        "perhubungan: Telefon 073-709725, 073-709726\r\n";
    static constexpr std::string_view kHomestays =
        "2.Homestay\r\n- Homestay di Phu Khao Thong: hubungi Pusat Pentadbiran Subdaerah Phu Khao "
        "Thong\r\nLokasi: Phu Khao Thong, Sukhirin, Narathiwat 96190\r\nPejabat "
        "perhubungan: Telefon 073-709725, 073-709726\r\n";
    static constexpr std::string_view kRestaurants =
        "Restoran Thai\r\n1.Restoran di Sukhirin: hubungi Pusat Pentadbiran Subdaerah Phu Khao "
        "Thong, Telefon 073-709725, 073-709726\r\n\r\nMuslim Restaurant\r\n\r\nLokasi: "
        "Sukhirin, Narathiwat\r\n";
    // The networks under item 7 are numbered from 1 again, so "1.AIS" follows "7.Jaringan
    // telefon". A number at the start of a line therefore does not identify a service, and a new
    // service needs the number 8.
    static constexpr std::string_view kOtherServices =
        "1.Tempat pembaiki \r\n2.Stesen Petrol\r\n3.ATM\r\n4.Tukaran Wang\r\n5.Polis "
        "pelancong\r\n6.Hospital\r\n- Pusat kesihatan awam Phu Khao Thong: hubungi Pusat "
        "Pentadbiran Subdaerah Phu Khao Thong, Telefon 073-709725, 073-709726\r\n7.Jaringan "
        "telefon\r\n1.AIS\r\n2.Truemove\r\n3.Dtac(servis terhad)\r\n";

    // Unlike the sights pages, these topics have no separate contact text: where there is an
    // office to call, it is named inside the section itself. Changed telephone details must
    // therefore be corrected in each lodging, restaurant and service text that repeats them.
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
         {{"text2_1", kResorts}, {"text2_2", kFarmStay}, {"text2_3", kHomestays}}},
        {"Restoren_3", "Restoran", "", {{"text3_1", kRestaurants}}},
        {"Other_4", "Perkhidmatan Lain", "", {{"text_Feature4", kOtherServices}}},
    };
    // The gallery: the English page's, the same pictures of the same topics, each
    // captioned by its topic's caption here where it has no caption of its own
    // (kCaptions).
    static constexpr const auto& kGallery = Phu5_ServiceEN::kGallery;
    // These captions say what a picture shows, where the topic captions are broader: "Farmstay"
    // rather than "Penginapan", or "Makanan Thai" rather than "Restoran". The file names must
    // agree with those in the English gallery, or an entry applies to no picture.
    static constexpr PictureCaption kCaptions[] = {
        {"service_phu_1_transport.svg", "Perjalanan"},
        {"service_phu_2_farm_stay.svg", "Farmstay"},
        {"service_phu_3_thai_food.svg", "Makanan Thai"},
        {"service_phu_4_health_centre.svg", "Pusat Kesihatan"},
    };
    // Named members keep topics, gallery and captions from being confused, but they must still
    // appear in the order PageContent declares them.
    static constexpr PageContent kContent{
        .topics = kTopics, .gallery = kGallery, .captions = kCaptions};

    // Needs nothing from the creator of the page: the content comes from the class's own constant.
    PageElements elements{kContent};
};

}  // namespace pages::content
