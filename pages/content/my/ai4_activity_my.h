/*
 * Offers five activities around Aiyerweng in Malay: jungle trekking, rafting, watching the sea of
 * mist, bird watching and a boat trip. The texts are local, while the gallery and the fifth value
 * of each topic come from the English page, except for the mist topic, which reads the Thai one.
 * One picture also gets a Malay caption that differs from its topic's. kContent joins topics,
 * gallery and captions, and each page object builds its elements from that.
 */
#pragma once

#include <string_view>

#include "pages/content/en/ai4_activity_en.h"
#include "pages/content/shared_texts.h"
#include "pages/content/th/ai4_activity_th.h"
#include "pages/topic_page.h"

namespace pages::content {

// The Activity page of Aiyerweng in Malay.
class Ai4_ActivityMy : public platform::Controller {
  public:
    static constexpr std::string_view kFeature1 =
        "Ciri-ciri\r\n\r\n-\tTrekking/ Kembara di Halabala\r\n- Mendaki Gunung Silipat \r\n\r\n";
    static constexpr std::string_view kTorist1 =
        "Maklumat Pelancong\r\n\r\nPelancong perlu menyemak cuaca sebelum perjalanan dan perlu "
        "menghubungi operator pelancongan terlebih dahulu.\r\n\r\n";
    // The office telephone and fax numbers are written out here and again in kContact2, kContact4
    // and kContact5. A new number has to go into all four, besides kAiOfficeContactMy, which the
    // mist topic shows.
    static constexpr std::string_view kContact1 =
        "Pejabat perhubungan\r\n\r\nPusat Pentadbiran Kecematan Aiyer Weng  11/8 No. 2, Kecamatan "
        "Aiyer Weng, Daerah Betong, Wilayah Yala 95110Telefon 0-7328-5111Faks 0-7328-5072\r\n\r\n";
    static constexpr std::string_view kFeature2 =
        "Ciri-ciri\r\n\r\nRafting/ Berakit di Sungai talian Pattani dengan air yang jeram \r\n\r\n";
    static constexpr std::string_view kTorist2 =
        "Maklumat Pelancong\r\n\r\nPelancong perlu menyemak cuaca sebelum perjalanan dan "
        "menghubungi pengendali rakit terlebih dahulu.\r\n\r\n";
    static constexpr std::string_view kContact2 =
        "Pejabat perhubungan\r\n\r\nUntuk maklumat tentang pengendali rakit, hubungi Pusat "
        "Pentadbiran Subdaerah Aiyer Weng, Telefon 0-7328-5111, Faks 0-7328-5072\r\n";
    // Names two viewpoints, Aiyer Weng and Gunung Silipat, though the topic's third value mentions
    // the first alone.
    static constexpr std::string_view kFeature3 =
        "Ciri-ciri\r\n\r\n-Misty Aiyer Weng\r\n- Misty Gunung Silipat\r\n\r\n";
    static constexpr std::string_view kTorist3 =
        "Maklumat Pelancong\r\n\r\nPelancong disarankan mendaki ke tempat peninjauan pada waktu "
        "subuh, sebelum matahari terbit.\r\n\r\n";
    static constexpr std::string_view kFeature4 =
        "Ciri-ciri\r\n\r\nMemerhati burung di hutan Halabala, habitat bagi lebih daripada sepuluh "
        "spesies burung enggang.\r\n\r\n";
    static constexpr std::string_view kTorist4 =
        "Maklumat Pelancong\r\n\r\nBulan terbaik untuk memerhati burung ialah Julai dan "
        "Ogos.\r\n\r\n";
    // Apart from a space before the first word, this is the same text as kContact5: the border
    // police camp followed by the subdistrict office. Bird watching and the boat trip each use
    // their own copy, so a correction to one has to be repeated in the other.
    static constexpr std::string_view kContact4 =
        "Pejabat perhubungan\r\n\r\n Kem Polis Patroli Sempadan (Polis Sempadan) 445 Daerah "
        "Betong, Wilayah YalaPusat Pentadbiran Kecematan Aiyer Weng  11 / 8 No. 2, Kecamatan Aiyer "
        "Weng, Daerah Betong, Wilayah Yala 95110Telefon 0-7328-5111Faks 0-7328-5072\r\n";
    static constexpr std::string_view kFeature5 =
        "Ciri-ciri\r\n\r\nAktiviti pelayaran bot, Dam Bang Lang, untuk melihat  pemandangan hutan "
        "Hala-Bala\r\n\r\n";
    static constexpr std::string_view kTorist5 =
        "Maklumat Pelancong\r\n\r\nKawanan haiwan liar mungkin dapat dilihat di sepanjang "
        "perjalanan.\r\n\r\n";
    static constexpr std::string_view kContact5 =
        "Pejabat perhubungan\r\n\r\nKem Polis Patroli Sempadan (Polis Sempadan) 445 Daerah Betong, "
        "Wilayah YalaPusat Pentadbiran Kecematan Aiyer Weng  11 / 8 No. 2, Kecamatan Aiyer Weng, "
        "Daerah Betong, Wilayah Yala 95110Telefon 0-7328-5111Faks 0-7328-5072\r\n";

    // Each topic reads another page's topic at its own position less one: Sailing5, the fifth,
    // reads index 4. Four reads go to Ai4_ActivityEN and the one at index 2 to Ai4_ActivityTh, so
    // the order of both lists matters here. When an activity is added or moved, do it at the same
    // position in all three pages, or a topic ends up with the place of its neighbour. The keys
    // also have to stay those that the English gallery refers to.
    static constexpr Topic kTopics[] = {
        {"Hiking1",
         "Merentas Hutan",
         "Halabala, Yala",
         {{"text_Feature1", kFeature1}, {"text_Torist1", kTorist1}, {"text_Contact1", kContact1}},
         Ai4_ActivityEN::kTopics[0].place},
        {"Rafting2",
         "Berakit di Sungai Pattani",
         "Sungai Pattani, Yala",
         {{"text_Feature2", kFeature2}, {"text_Torist2", kTorist2}, {"text_Contact2", kContact2}},
         Ai4_ActivityEN::kTopics[1].place},
        {"SeaofMist3",
         "Laut Kabus pada Waktu Subuh",
         "Laut Kabus Aiyer Weng, Yala",
         {{"text_Feature3", kFeature3},
          {"text_Torist3", kTorist3},
          {"text_Contact3", kAiOfficeContactMy}},
         Ai4_ActivityTh::kTopics[2].place},
        {"BirdWatching4",
         "Memerhati Burung",
         "Hutan Halabala, Yala",
         {{"text_Feature4", kFeature4}, {"text_Torist4", kTorist4}, {"text_Contact4", kContact4}},
         Ai4_ActivityEN::kTopics[3].place},
        {"Sailing5",
         "Menaiki Bot di Empangan Bang Lang",
         "Empangan Bang Lang, Yala",
         {{"text_Feature5", kFeature5}, {"text_Torist5", kTorist5}, {"text_Contact5", kContact5}},
         Ai4_ActivityEN::kTopics[4].place},
    };
    // The gallery: the English page's, the same pictures of the same topics, each
    // captioned by its topic's caption here where it has no caption of its own
    // (kCaptions).
    static constexpr const auto& kGallery = Ai4_ActivityEN::kGallery;
    // The row is matched by file name, here with a picture of the English gallery. The boat
    // picture shows this shorter caption, while its topic is called "Menaiki Bot di Empangan Bang
    // Lang". If the file is renamed on the English page, this row has to follow, or it no longer
    // names a picture of the gallery.
    static constexpr PictureCaption kCaptions[] = {
        {"activity_ai_5_boat_trip.svg", "Bot di Empangan Bang Lang"},
    };
    // The English page's captions are not passed on; kCaptions here is this class's own table, so
    // an English caption does not reach the Malay page through this value.
    static constexpr PageContent kContent{
        .topics = kTopics, .gallery = kGallery, .captions = kCaptions};

    // Initialized whenever a page object is created, from constants that were already fixed at
    // compile time.
    PageElements elements{kContent};
};

}  // namespace pages::content
