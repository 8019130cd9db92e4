/*
 * Presents seven nature sights of Aiyerweng in Malay while reusing data from the page's other
 * languages. The wording is its own, but the gallery is the English page's, and four topics take
 * their fifth value from a topic of the English or Thai page. This ties the page to the topic keys
 * and topic order of those pages, so a change there can alter this page without an edit here.
 * kContent joins the local topics with the borrowed gallery, and elements is built from it.
 */
#pragma once

#include <string_view>

#include "pages/content/en/ai1_nature_en.h"
#include "pages/content/shared_texts.h"
#include "pages/content/th/ai1_nature_th.h"
#include "pages/topic_page.h"

namespace pages::content {

// The Nature page of Aiyerweng in Malay.
class ControlAi1_NatureMy : public platform::Controller {
  public:
    static constexpr std::string_view kFeature1 =
        "Ciri-ciri\r\n\r\nHutan subur hijau (Evergreen) yang luas dan terbesar di Semenanjung "
        "Tanah Melayu\r\n\r\n";
    static constexpr std::string_view kTorist1 =
        "Maklumat Pelancong\r\n\r\nSesuai untuk perjalanan atau lawatan sambal belajar, aktiviti "
        "berkhemah dan kembara\r\n\r\n";
    // Used by the Halabala forest alone, which is reached through a border police camp. The
    // waterfall has kContact2, and the other five topics show kAiOfficeContactMy.
    static constexpr std::string_view kContact1 =
        "Pejabat perhubungan\r\n\r\nKem Polis Patroli Sempadan (Polis Sempadan) 445\r\n";
    static constexpr std::string_view kFeature2 =
        "Ciri-ciri\r\n\r\nAir terjun Chaloemprakiat mengalir turun dari tebing tinggi yang "
        "dilitupi tumbuh-tumbuhan, di tengah-tengah hutan yang menghijau.\r\n\r\n";
    // Same words as kToristYearRound, but ending in two line breaks where that one ends in one,
    // which leaves a blank line before whatever follows. Topics 2 and 3 use this longer form,
    // topics 5 and 7 the shorter. A change of wording has to be made in both constants.
    static constexpr std::string_view kToristYearRoundLong =
        "Maklumat Pelancong\r\n\r\nBoleh melancong sepanjang tahun\r\n\r\n";
    static constexpr std::string_view kContact2 =
        "Pejabat perhubungan\r\n\r\nPusat Pentadbiran Kecematan Aiyer Weng  11/8 No. 2, Kecamatan "
        "Aiyer Weng, Daerah Betong, Wilayah Yala 95110Telefon 0-7328-5111Faks  0-7328-5072\r\n";
    static constexpr std::string_view kFeature3 =
        "Ciri-ciri\r\n\r\nMenjadi sudut pandangan yang paling indah untuk melihat kabus di selatan "
        "Thai, dengan ketinggian kira-kira 2,038 kaki di atas paras laut, boleh melihat kedua-dua "
        "bahagian, bahagian timur dan bahagian barat.\n\r\n";
    static constexpr std::string_view kFeature4 =
        "Ciri-ciri\r\n\r\nPokok berusia seribu tahun yang terbesar di selatan Thailand. Lilitan "
        "batangnya kira-kira 38 pemeluk orang dewasa.\r\n\r\n";
    // Just a dash stands under the heading, so the giant tree keeps the same set of three texts as
    // the other six topics.
    static constexpr std::string_view kTorist4 = "Maklumat Pelancong\r\n\r\n -\r\n";
    static constexpr std::string_view kFeature5 =
        "Ciri-ciri\r\n\r\nKolam air panas semula jadi. Airnya cukup panas untuk merebus telur "
        "dalam masa 3 minit.\r\n\r\n";
    static constexpr std::string_view kToristYearRound =
        "Maklumat Pelancong\r\n\r\nBoleh melancong sepanjang tahun\r\n";
    // The height is in metres here but in feet in kFeature3. To compare the two viewpoints,
    // convert first: 2,038 feet x 0.3048 is about 621 metres, so Gunung Silipat, at 670, is the
    // higher one.
    static constexpr std::string_view kFeature6 =
        "Ciri-ciri\r\n\r\nTempat peninjauan laut kabus Gunung Silipat terletak 670 meter di atas "
        "paras laut dengan pemandangan 360 darjah.\r\n\r\n";
    static constexpr std::string_view kTorist6 =
        "Maklumat Pelancong\r\n\r\nHad maksimum 50 orang pelawat. Pendakian ke tempat peninjauan "
        "mengambil masa kira-kira 30 minit.\r\n";
    static constexpr std::string_view kFeature7 =
        "Ciri-ciri\r\n\r\nLaong Rung ialah air terjun besar tujuh tingkat di sempadan daerah Than "
        "To dan daerah Betong. Pelangi kelihatan apabila percikan air disinari cahaya matahari. "
        "Batu-batu di sini berlumut dan kedalaman air ialah 2 hingga 3 meter. Masa terbaik untuk "
        "melawat ialah dari Oktober hingga Mac.\r\n\r\n";

    // The fifth value, where given, is read by index from another page, and the index is the
    // topic's position less one: LaongRung7, the seventh, reads kTopics[6]. The third topic reads
    // the Thai page, the first, second and seventh the English one. If topics are reordered there,
    // this still compiles but picks up another sight's place; an index past the end does not
    // compile. The keys have to match those the English gallery names, since that gallery is used
    // with these topics.
    static constexpr Topic kTopics[] = {
        {"HalabalaForest1",
         "Hutan Halabala",
         "Hutan Halabala, Yala",
         {{"text_Feature1", kFeature1}, {"text_Torist1", kTorist1}, {"text_Contact1", kContact1}},
         ControlAi1_NatureEN::kTopics[0].place},
        {"Chaloemprakiat2",
         "Air Terjun Chaloemprakiat",
         "Air Terjun Chaloemprakiat, Yala",
         {{"text_Feature2", kFeature2},
          {"text_Torist2", kToristYearRoundLong},
          {"text_Contact2", kContact2}},
         ControlAi1_NatureEN::kTopics[1].place},
        {"wKabus3",
         "Laut Kabus Aiyer Weng",
         "Laut Kabus Aiyer Weng, Yala",
         {{"text_Feature3", kFeature3},
          {"text_Torist3", kToristYearRoundLong},
          {"text_Contact3", kAiOfficeContactMy}},
         ControlAi1_NatureTh::kTopics[2].place},
        {"GiganticTree4",
         "Pokok Gergasi",
         "",
         {{"text_Feature4", kFeature4},
          {"text_Torist4", kTorist4},
          {"text_Contact4", kAiOfficeContactMy}}},
        {"HotSpring5",
         "Kolam Air Panas",
         "",
         {{"text_Feature5", kFeature5},
          {"text_Torist5", kToristYearRound},
          {"text_Contact5", kAiOfficeContactMy}}},
        {"GunungSilipat6",
         "Tempat Peninjauan Gunung Silipat",
         "Gunung Silipat, Yala",
         {{"text_Feature6", kFeature6},
          {"text_Torist6", kTorist6},
          {"text_Contact6", kAiOfficeContactMy}}},
        {"LaongRung7",
         "Air Terjun Laong Rung",
         "Air Terjun Laong Rung, Yala",
         {{"text_Feature7", kFeature7},
          {"text_Torist7", kToristYearRound},
          {"text_Contact7", kAiOfficeContactMy}},
         ControlAi1_NatureEN::kTopics[6].place},
    };
    // The gallery: the English page's, the same pictures of the same topics, each
    // captioned by its topic's caption here.
    static constexpr const auto& kGallery = ControlAi1_NatureEN::kGallery;
    // kGallery is a reference, so the English array is used here with its full type and size and
    // is not copied. A picture added to the English page thus appears in this content too, and
    // needs a topic with the same key above.
    static constexpr PageContent kContent{.topics = kTopics, .gallery = kGallery};

    // Created with each page object; a change to the tables reaches it through kContent.
    PageElements elements{kContent};
};

}  // namespace pages::content
