/*
 * Tells visitors in Malay about a fruit festival, a herb garden, a traditional coffee and a
 * tilapia pizza from Aiyerweng. It depends on two sister pages: the English one supplies the
 * gallery, and the Thai one the fifth value of the last two topics. Those pages are read through
 * their static members, so no object of them is needed. The local topics and borrowed gallery meet
 * in kContent, from which the elements are made.
 */
#pragma once

#include <string_view>

#include "pages/content/en/ai3_important_events_en.h"
#include "pages/content/shared_texts.h"
#include "pages/content/th/ai3_important_events_th.h"
#include "pages/topic_page.h"

namespace pages::content {

// The Important-events page of Aiyerweng in Malay.
class ControlAi3_TeskalMy : public platform::Controller {
  public:
    static constexpr std::string_view kFeature1 =
        "Ciri-ciri\r\n\r\nPesta tahunan pada musim buah-buahan. Penduduk kampung memetik buah dari "
        "kebun mereka dan menjemput pelawat menikmati buah-buahan organik secara bufet.\r\n\r\n";
    static constexpr std::string_view kTorist1 =
        "Maklumat Pelancong\r\n\r\nPelancong perlu menyemak maklumat sebelum melakukan perjalanan "
        "terlebih dahulu \r\n\r\n";
    // Serves the festival and the herb garden. The coffee shows kAiOfficeContactMy instead, a text
    // the Malay Nature and Activity pages use too, so a change to that constant is not limited to
    // this page.
    static constexpr std::string_view kContactVillage =
        "Pejabat perhubungan\r\n\r\nPerusahaan kumpulan wanita peladang, Subdaerah Aiyer Weng, "
        "Daerah Betong, Wilayah Yala. Pusat Pentadbiran Subdaerah Aiyer Weng 11/8 No. 2, Subdaerah "
        "Aiyer Weng, Daerah Betong, Wilayah Yala 95110 Telefon 0-7328-5111 Faks 0-7328-5072\r\n";
    static constexpr std::string_view kFeature2 =
        "Ciri-ciri\r\n\r\nTaman yang menempatkan pelbagai herba yang jarang ditemui, lengkap "
        "dengan maklumat tentang herba untuk pelawat.\r\n\r\n";
    static constexpr std::string_view kTorist2 =
        "Maklumat Pelancong\r\n\r\nTaman herba ini terletak dalam perjalanan ke Pokok "
        "Gergasi.\r\n\r\n";
    static constexpr std::string_view kFeature3 =
        "Ciri-ciri\r\n\r\nKopi tradisional yang dihasilkan dengan mesin penumbuk \r\n\r\n";
    // The stop named here, Desa No. 3, KM 36, is also the third value of the AiyerwengBlack3
    // topic. If it moves, both have to be changed.
    static constexpr std::string_view kTorist3 =
        "Maklumat Pelancong\r\n\r\nPelancong boleh berhenti mencicipi di Desa No. 3, KM 36\r\n\r\n";
    static constexpr std::string_view kFeature4 =
        "Ciri-ciri\r\n\r\nGunakan tilapia yang dibangkitkan dari kolam yang mengalir airnya, tidak "
        "ada bau yang mencurigakan dan dijual hanya  di Ayers Weng sahaja\r\n\r\n";
    // Opening hours are plain text, 10:00 to 20:00. The advice to ring 30 minutes ahead relies on
    // the number to call in kContact4, which is the subdistrict office's.
    static constexpr std::string_view kTorist4 =
        "Maklumat Pelancong\r\n\r\nKedai dibuka dari pukul 10:00 hingga 20:00. Sila telefon 30 "
        "minit sebelum datang.\r\n\r\n";
    static constexpr std::string_view kContact4 =
        "Pejabat perhubungan\r\n\r\nKedai piza tilapia, Subdaerah Aiyer Weng, Daerah Betong, "
        "Wilayah Yala. Untuk nombor telefon kedai, hubungi Pusat Pentadbiran Subdaerah Aiyer Weng, "
        "Telefon 0-7328-5111\r\n";

    // The first two topics stop at their texts, while the third and fourth go on to read the Thai
    // topics at index 2 and 3, their own positions less one. If the Thai list loses its first
    // topic, index 3 lies past the end and the build stops, but index 2 quietly yields the
    // tilapia's place for the coffee.
    static constexpr Topic kTopics[] = {
        {"FruitFestival1",
         "Pesta Buah-buahan",
         "",
         {{"text_Feature1", kFeature1},
          {"text_Torist1", kTorist1},
          {"text_Contact1", kContactVillage}}},
        {"HerbGarden2",
         "Taman Herba",
         "",
         {{"text_Feature2", kFeature2},
          {"text_Torist2", kTorist2},
          {"text_Contact2", kContactVillage}}},
        {"AiyerwengBlack3",
         "Kopi Tradisional Aiyer Weng",
         "Desa No. 3, KM 36, Yala",
         {{"text_Feature3", kFeature3},
          {"text_Torist3", kTorist3},
          {"text_Contact3", kAiOfficeContactMy}},
         ControlAi3_TeskalTh::kTopics[2].place},
        {"Tilapia4",
         "Piza Tilapia",
         "Piza Tilapia, Aiyer Weng, Yala",
         {{"text_Feature4", kFeature4}, {"text_Torist4", kTorist4}, {"text_Contact4", kContact4}},
         ControlAi3_TeskalTh::kTopics[3].place},
    };
    // The gallery: the English page's, the same pictures of the same topics, each
    // captioned by its topic's caption here.
    static constexpr const auto& kGallery = ControlAi3_TeskalEN::kGallery;
    // The gallery comes from the English page, so a topic key renamed there has to be renamed in
    // kTopics here as well. No captions are named, which leaves each picture with its topic's
    // Malay caption.
    static constexpr PageContent kContent{.topics = kTopics, .gallery = kGallery};

    // Each page object has its own set of elements, even though the gallery behind it is shared
    // with the English page.
    PageElements elements{kContent};
};

}  // namespace pages::content
