/*
 * Holds Malay packing advice for four activities: hiking and climbing, rafting, kayaking and
 * birdwatching. Each topic carries one long text with its own heading and numbered lists. The
 * texts feed kTopics, kContent joins them with the English page's gallery, and a page object
 * builds its elements from that constant.
 */
#pragma once

#include <string_view>

#include "pages/content/en/phu6_preparation_en.h"
#include "pages/topic_page.h"

namespace pages::content {

// The Preparation page of Phu Khao Thong in Malay.
class Phu6_ReadyMy : public platform::Controller {
  public:
    // The curly quotation marks are ordinary characters inside the literal. Straight ones in their
    // place would end the string unless escaped with a backslash. In UTF-8 each curly mark or long
    // dash takes three bytes, so the view's length is greater than the number of characters shown.
    static constexpr std::string_view kFeature1 =
        "Perkara yang perlu disediakan \r\n\r\n1.Air minuman\r\n2.“Daypack or Backpack” – Travel "
        "Light & Organized.\r\n3.Kasut sukan – Walk the talk on your Hike or Trek\r\n4.Lampu suluh "
        "– diperlukan semasa jalan yang gelap\r\n5.Seluar trek atau “Trousers” – untuk keselesaan "
        "\r\n6.Sunscreen, Sunblocks, dan Pelembap bibir – menghalang daripada “sunburns”\r\n7.Peti "
        "pertolongan cemas atau First-aid Kit – persediaan untuk perkara\r\n";
    // Three lists in one text, each counting from 1 again: six things to wear, two for after the
    // trip and three to take on the raft. An item added to one list does not change the numbers of
    // the next. The text ends without a line break, unlike the other three.
    static constexpr std::string_view kFeature2 =
        "Perkara yang perlu disediakan \r\nPakaian untuk dipakai\r\n\r\n1.Pakaian yang cepat  "
        "kering/pakaian mandi\r\n2.Pakaian synthetic untuk menghangat dan menghalang daripada  "
        "sinaran matahari.\r\n3.Alas kaki yang sesuai – sandal bertali , sneakers, kasut "
        "but\r\n4.Topi yang sesuai untuk menghalang dari sinaran matahari\r\n5.Kaca mata yang "
        "bertali.\r\n6.Elakkan semua pakaian yang diperbuat daripada kapas, kerana pakaian yang "
        "berkapas mudah menyerap air dan menyebabkan kesejukan ketika pakaian itu "
        "basah.\r\n\r\nPakai/Bawa selepas lawatan:\r\n1.Tiub kecil sunscreen yang muat dalam "
        "poket.\r\n2.Beg untuk pakaian basah\r\n\r\nApa yang perlu dibawa semasa di atas "
        "rakit:\r\n1.Small tube of sunscreen that fits in a pocket\r\n2.Air mineral –  disarankan "
        "membawa botol yang sesuai untuk diletakkan di atas rakit \r\n3.Makanan ringan, jika tidak "
        "disediakan.";
    // Has the same three-part plan as kFeature2, again with six, two and three items, but with its
    // own wording. The two texts share no constant, so advice that holds for both activities has
    // to be changed in both.
    static constexpr std::string_view kFeature3 =
        "Perkara yang perlu disediakan\r\n\r\n1.Pakaian yang cepat kering\r\n2.Baju sintetik untuk "
        "kehangatan dan perlindungan daripada matahari\r\n3.Kasut yang kukuh dan bertali (bukan "
        "selipar)\r\n4.Topi untuk melindungi muka daripada matahari\r\n5.Kaca mata hitam yang "
        "bertali\r\n6.Beg kalis air untuk telefon bimbit\r\n\r\nPakai/Bawa selepas "
        "lawatan:\r\n1.Pakaian, kasut dan stoking yang kering\r\n2.Beg untuk pakaian "
        "basah\r\n\r\nApa yang perlu dibawa semasa di atas rakit:\r\n1.Tiub kecil krim pelindung "
        "matahari yang muat dalam poket\r\n2.Botol air minuman\r\n3.Makanan ringan\r\n";
    // Its heading differs from the other three texts, so code cannot count on one fixed opening
    // line to recognize or strip a heading.
    static constexpr std::string_view kFeature4 =
        "Barang yang diperlukan semasa melihat burung\r\n\r\n1.Teropong. Burung tidak suka "
        "kehadiran manusia, jadi anda perlu memerhatikannya dari jarak yang agak jauh.\r\n2.Buku "
        "panduan pengecaman burung. Banyak spesies burung kelihatan hampir sama dan hanya boleh "
        "dibezakan melalui butiran kecil.\r\n3.Pakaian yang sesuai. Pakai pakaian yang selesa dan "
        "elakkan warna terang seperti jingga atau merah; warna pakaian sebaiknya sepadan dengan "
        "alam sekitar.\r\n";

    // The first strings are keys and not wording to show: Longan_2 stands beside the caption
    // "Berakit" and Pea_3 beside "Berkayak". A caption can be reworded freely, but a changed key
    // must also be changed wherever it is looked up. The third string is empty in all four topics,
    // and none gives a place.
    static constexpr Topic kTopics[] = {
        {"Walk_1", "Merentas Hutan dan Mendaki", "", {{"text_Feature1", kFeature1}}},
        {"Longan_2", "Berakit", "", {{"text_Feature2", kFeature2}}},
        {"Pea_3", "Berkayak", "", {{"text_Feature3", kFeature3}}},
        {"Bird_4", "Memerhati Burung", "", {{"text_Feature4", kFeature4}}},
    };
    // The gallery: the English page's, the same pictures of the same topics, each
    // captioned by its topic's caption here.
    static constexpr const auto& kGallery = Phu6_ReadyEN::kGallery;
    // Without captions of their own, the pictures depend on the four topic captions, so those must
    // read well under a picture too.
    static constexpr PageContent kContent{.topics = kTopics, .gallery = kGallery};

    // Comes after the constants for readability only: a default member initializer may use any
    // member of the class, while the static constants above depend on their order.
    PageElements elements{kContent};
};

}  // namespace pages::content
