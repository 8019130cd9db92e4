/*
 * Describes five activities in Malay, from walks and boating to watching hornbills. Each topic
 * joins features, visitor information and a contact; the first has its own contact text and the
 * other four use the shared one. Places are borrowed from both the English and the Thai page, and
 * the gallery from the English one, with one picture captioned separately. kContent collects all
 * of it for the elements that a page object builds.
 */
#pragma once

#include <string_view>

#include "pages/content/en/phu4_activity_en.h"
#include "pages/content/shared_texts.h"
#include "pages/content/th/phu4_activity_th.h"
#include "pages/topic_page.h"

namespace pages::content {

// The Activity page of Phu Khao Thong in Malay.
class Phu4_ActivityMy : public platform::Controller {
  public:
    static constexpr std::string_view kFeature1 =
        "Ciri-ciri\r\n\r\nIanya 1 kilometer berjalan ke puncak Phusala\r\n\r\n";
    // The fees are prose and no code adds them up: a visitor who rents a tent pays 200 + 100 = 300
    // baht, and one who brings a tent pays the 100 baht service charge alone. If one amount
    // changes, the last sentence, which repeats the 100, must change with it.
    static constexpr std::string_view kTorist1 =
        "Maklumat pelancongan\r\n\r\nSila hubungi Pejabat Pengurusan Phukhaotong untuk menyertai "
        "program. Ianya akan dikenakan yuran yang mana 200 baht untuk sewa khemah dan 100 baht "
        "untuk caj servis (tandas dan minuman panas ). Bayar 100 baht sahaja sekiranya anda "
        "membawa  khemah sendiri.\r\n\r\n";
    // Used by Pusala_1 alone. Since it is separate from kPhuOfficeContactMy, new office details
    // have to be entered in both.
    static constexpr std::string_view kContact1 =
        "Pejabat perhubungan\r\n\r\nPukaothong Subdistrict Administrative Organization "
        "Phukaothong, Sukirin Narathiwas 96190 Tel. 073-709725, 073-709726\r\n\r\n";
    static constexpr std::string_view kFeature2 =
        "Ciri-ciri\r\n\r\nCenuram ini di tempat perlindungan haiwan liar Hala-Bala, merupakan juga "
        "salah satu daripada lima hutan yang tersubur di ASEAN. Jalan untuk ke cenuram kaya dengan "
        "flora dan fauna dan ditambah pula  dengan keindahan laut yang berkabus.\r\n\r\n";
    static constexpr std::string_view kTorist2 =
        "Maklumat pelancongan\r\n\r\nPendakian mengambil masa kira-kira dua jam, dengan diiringi "
        "jurupandu tempatan.\r\n\r\n";
    static constexpr std::string_view kFeature3 =
        "Ciri-ciri\r\n\r\nBerkayak di hulu Sungai Saiburi, kira-kira 7 kilometer dalam masa dua "
        "jam. Dari Oktober hingga Mac, arus sungai tidak terlalu deras.\r\n\r\n";
    static constexpr std::string_view kTorist3 =
        "Maklumat pelancongan\r\n\r\nBerkayak di jeram Phukhaothong boleh dilakukan pada  Oktober "
        "hingga Mac.\r\n\r\n";
    static constexpr std::string_view kFeature4 =
        "Ciri-ciri\r\n\r\nBerakit buluh di takungan air di Kampung Aipajo.\r\n\r\n";
    static constexpr std::string_view kTorist4 =
        "Maklumat pelancongan\r\n\r\nBerakit buluh boleh dilakukan sepanjang tahun.\r\n\r\n";
    static constexpr std::string_view kFeature5 =
        "Ciri-ciri\r\n\r\nMemerhati burung enggang di hutan Halabala.\r\n\r\n";
    static constexpr std::string_view kTorist5 =
        "Maklumat pelancongan\r\n\r\nBurung enggang boleh diperhatikan sepanjang tahun.\r\n\r\n";

    // The last three topics borrow places from two different tables: index 2 and index 4 from the
    // English page, index 3 from the Thai page. Each index equals the topic's own position here,
    // counted from zero, so Aipajo_4 as the fourth topic uses 3. Moving a topic in any of the
    // three tables means checking these indexes. The first two topics have a third string but no
    // place.
    static constexpr Topic kTopics[] = {
        {"Pusala_1",
         "Berjalan ke Puncak Phusala",
         "Phusala, Narathiwat",
         {{"text_Feature1", kFeature1}, {"text_Torist1", kTorist1}, {"text_Contact1", kContact1}}},
        {"Papusub_2",
         "Berjalan ke Cenuram Pha Pob Son",
         "Pha Pob Son, Narathiwat",
         {{"text_Feature2", kFeature2},
          {"text_Torist2", kTorist2},
          {"text_Contact2", kPhuOfficeContactMy}}},
        {"Pukhoton_3",
         "Berkayak di Hulu Sungai Saiburi",
         "Sungai Saiburi, Narathiwat",
         {{"text_Feature3", kFeature3},
          {"text_Torist3", kTorist3},
          {"text_Contact3", kPhuOfficeContactMy}},
         Phu4_ActivityEN::kTopics[2].place},
        {"Aipajo_4",
         "Berakit Buluh di Aipajo",
         "Kampung Aipajo, Narathiwat",
         {{"text_Feature4", kFeature4},
          {"text_Torist4", kTorist4},
          {"text_Contact4", kPhuOfficeContactMy}},
         Phu4_ActivityTh::kTopics[3].place},
        {"Bird_5",
         "Memerhati Burung Enggang",
         "Hutan Halabala, Narathiwat",
         {{"text_Feature5", kFeature5},
          {"text_Torist5", kTorist5},
          {"text_Contact5", kPhuOfficeContactMy}},
         Phu4_ActivityEN::kTopics[4].place},
    };
    // The gallery: the English page's, the same pictures of the same topics, each
    // captioned by its topic's caption here where it has no caption of its own
    // (kCaptions).
    static constexpr const auto& kGallery = Phu4_ActivityEN::kGallery;
    // This picture gets the name of the cliff alone, while the topic about that walk has the
    // longer "Berjalan ke Cenuram Pha Pob Son". Pictures that are not listed take their topic's
    // caption, so the table needs entries only where the wording differs.
    static constexpr PictureCaption kCaptions[] = {
        {"activity_phu_2_cliff_walk.svg", "Cenuram Pha Pob Son"},
    };
    // kCaptions and kTopics must both be declared above this line, because a static member's
    // initializer cannot see members declared below it.
    static constexpr PageContent kContent{
        .topics = kTopics, .gallery = kGallery, .captions = kCaptions};

    // Separate for each page object, although all of them read the same kContent.
    PageElements elements{kContent};
};

}  // namespace pages::content
