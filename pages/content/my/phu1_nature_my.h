/*
 * Describes five natural sights in Malay as compile-time data. Each topic has the same three
 * parts, namely features, visitor information and contact, and the contact part is one constant
 * used five times. The pictures come from the English page, and two topics take their place from
 * the English and the Thai page, which is why both headers are included. kContent ties this
 * together, and a page object builds its elements from it.
 */
#pragma once

#include <string_view>

#include "pages/content/en/phu1_nature_en.h"
#include "pages/content/th/phu1_nature_th.h"
#include "pages/topic_page.h"

namespace pages::content {

// The Nature page of Phu Khao Thong in Malay.
class ControlPhu1_NatureMy : public platform::Controller {
  public:
    // The heading is part of the text: the first \r\n ends its line, the second makes the empty
    // line below it, and the pair at the end does the same after the body. Nothing in this class
    // adds headings or spacing, so a new text must bring its own.
    static constexpr std::string_view kFeature1 =
        "Ciri-ciri\r\n\r\nHutan Halabala ialah hutan hujan tropika terbesar di Semenanjung Tanah "
        "Melayu dan habitat utama burung enggang di Thailand. Sehingga 10 spesies enggang boleh "
        "ditemui di sini.\r\n\r\n";
    static constexpr std::string_view kTorist1 =
        "Maklumat pelancongan\r\n\r\nMasa terbaik untuk melawat ialah dari akhir Februari hingga "
        "September.\r\n\r\n";
    static constexpr std::string_view kFeature2 =
        "Ciri-ciri\r\n\r\nAir terjun ini terletak di bekas loji janakuasa sebuah lombong emas; "
        "loji itu kemudiannya dijadikan loji hidroelektrik yang membekalkan elektrik kepada rumah "
        "penduduk setempat.\r\n\r\n";
    static constexpr std::string_view kTorist2 =
        "Maklumat pelancongan\r\n\r\nJalan masuk ke air terjun sempit dan airnya sejuk.\r\n\r\n";
    static constexpr std::string_view kFeature3 =
        "Ciri-ciri\r\n\r\nTempat peninjauan kabus yang terkenal menghadap sempadan "
        "Thailand–Malaysia, tempat pelawat juga boleh melihat matahari terbit.\r\n\r\n";
    // Closes with one \r\n where kTorist1 and kTorist2 have two. Text placed directly after it
    // would start on the next line, with no empty line between.
    static constexpr std::string_view kTorist3 =
        "Maklumat pelancongan\r\n\r\nBoleh berkhemah. Terdapat tandas dan bangku buluh, dan khemah "
        "boleh disewa.\r\n";
    static constexpr std::string_view kFeature4 =
        "Ciri-ciri\r\n\r\nPha Pob Son ialah cenuram dan tempat peninjauan kabus dengan pemandangan "
        "sempadan Thailand–Malaysia.\r\n\r\n";
    static constexpr std::string_view kTorist4 =
        "Maklumat pelancongan\r\n\r\nPendakiannya curam: kira-kira dua jam untuk naik dan sejam "
        "untuk turun. Khidmat porter (pembawa barang) disediakan.\r\n";
    static constexpr std::string_view kFeature5 =
        "Ciri-ciri\r\n\r\nPokok gergasi Krapong atau Sompong merupakan pokok yang berusia lebih "
        "daripada 100 tahun dengan ketinggian 30 meter dan 25 meter dalam perimeter atau lebih "
        "kurang 27 pemeluk lelaki dewasa. Akarnya merebak meliputi kawasan seluas 4 meter. Ia "
        "didaftarkan sebagai 1 daripada 65 pokok yang terkemuka di Negara ini.\r\n\r\n";
    static constexpr std::string_view kTorist5 =
        "Maklumat pelancongan\r\n\r\nLebih kurang 200 meters dari jalan.\r\n";
    // Used by all five topics, under the names text_Contact1 to text_Contact5. An edit here
    // changes every one of them, so a sight with a different contact needs a constant of its own.
    static constexpr std::string_view kContactOffice =
        "Pejabat perhubungan\r\n\r\nPukaothong Subdistrict Administrative Organization "
        "Phukaothong, Sukirin Narathiwas 96190 \r\nTel.073-709725, 073-709726\r\n";

    // The third string and the place are set independently: pusala3 and papb4 have the string but
    // no place, and water2 has neither. The two borrowed places are picked by index, counted from
    // zero, so kTopics[4] of the Thai page is its fifth topic, matching tonkapong5 as the fifth
    // here. If topics are reordered on the English or Thai page, these indexes must follow; a
    // wrong but existing index still compiles, while one past the end is a compile error.
    static constexpr Topic kTopics[] = {
        {"halabala1",
         "Hutan Halabala",
         "Hutan Halabala, Narathiwat",
         {{"text_Feature1", kFeature1},
          {"text_Torist1", kTorist1},
          {"text_Contact1", kContactOffice}},
         ControlPhu1_NatureEN::kTopics[0].place},
        {"water2",
         "Air Terjun Loji Janakuasa",
         "",
         {{"text_Feature2", kFeature2},
          {"text_Torist2", kTorist2},
          {"text_Contact2", kContactOffice}}},
        {"pusala3",
         "Tempat Peninjauan Kabus Phusala",
         "Phusala, Narathiwat",
         {{"text_Feature3", kFeature3},
          {"text_Torist3", kTorist3},
          {"text_Contact3", kContactOffice}}},
        {"papb4",
         "Cenuram Pha Pob Son",
         "Pha Pob Son, Narathiwat",
         {{"text_Feature4", kFeature4},
          {"text_Torist4", kTorist4},
          {"text_Contact4", kContactOffice}}},
        {"tonkapong5",
         "Pokok Gergasi Krapong",
         "Pokok Gergasi Krapong, Narathiwat",
         {{"text_Feature5", kFeature5},
          {"text_Torist5", kTorist5},
          {"text_Contact5", kContactOffice}},
         ControlPhu1_NatureTH::kTopics[4].place},
    };
    // The gallery: the English page's, the same pictures of the same topics, each
    // captioned by its topic's caption here.
    static constexpr const auto& kGallery = ControlPhu1_NatureEN::kGallery;
    // All inputs are constants, so the borrowed places and the gallery are settled during
    // compilation and no start-up order between the page classes matters. captions is not given
    // and takes its default.
    static constexpr PageContent kContent{.topics = kTopics, .gallery = kGallery};

    // Initialized from the shared constant whenever a page object is created, so two objects of
    // this page start from the same content but have separate elements.
    PageElements elements{kContent};
};

}  // namespace pages::content
