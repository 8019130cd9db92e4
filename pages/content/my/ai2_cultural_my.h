/*
 * Covers four cultural sights of Aiyerweng in Malay: a village, its history museum, a memorial and
 * a wooden hanging bridge. Texts, topics and gallery are all defined in this class, but each topic
 * also takes its fifth value from the Thai page's topic at the same position. The two topic lists
 * therefore have to stay in the same order. From there the data runs as constants through kContent
 * into the elements of each page object.
 */
#pragma once

#include <string_view>

#include "pages/content/th/ai2_cultural_th.h"
#include "pages/topic_page.h"

namespace pages::content {

// The Cultural page of Aiyerweng in Malay.
class ControlAi2_CulturalMy : public platform::Controller {
  public:
    static constexpr std::string_view kFeature1 =
        "Ciri-ciri\r\n\r\nDesa Chulabhorn Pattana 10 mempunyai sejarah yang menarik, alam semula "
        "jadi yang indah dan banyak tumbuhan herba.\r\n\r\n";
    static constexpr std::string_view kTorist1 =
        "Maklumat Pelancong\r\n\r\nTerdapat kemudahan untuk pelancong di desa ini *\r\n\r\n";
    static constexpr std::string_view kFeature2 =
        "Ciri-ciri\r\n\r\nMuzium ini mempamerkan sejarah Parti Komunis Malaya melalui gambar, "
        "peralatan, perkakas dan alat-alat pada zaman itu.\r\n\r\n";
    static constexpr std::string_view kTorist2 =
        "Maklumat Pelancong\r\n\r\nTerletak di desa Chulabhorn Pattana 10 *\r\n\r\n";
    // Differs from kContactVillage by one sentence, which sends visitors to the subdistrict office
    // for the enterprise's telephone number. The office address, telephone and fax appear in both
    // constants, so a change to any of them has to be made twice.
    static constexpr std::string_view kContact2 =
        "Pejabat perhubungan\r\n\r\nPerusahaan kumpulan wanita peladang, desa Chulabhorn Pattana "
        "10, Subdaerah Aiyer Weng, Daerah Betong, Wilayah Yala. Untuk nombor telefon perusahaan, "
        "hubungi Pusat Pentadbiran Subdaerah Aiyer Weng 11/8 No. 2, Subdaerah Aiyer Weng, Daerah "
        "Betong, Wilayah Yala 95110 Telefon 0-7328-5111 Faks 0-7328-5072\r\n";
    static constexpr std::string_view kFeature3 = "Ciri-ciri\r\n\r\n Memorial Pewira  \r\n\r\n";
    static constexpr std::string_view kTorist3 =
        "Maklumat Pelancong\r\n\r\n Di desa Chulabhorn Pattana 10 *\r\n\r\n";
    // Topics 1 to 3 lie in or are the village Chulabhorn Pattana 10, while this text places the
    // bridge over the Pattani river.
    static constexpr std::string_view kFeature4 =
        "Ciri-ciri\r\n\r\nJambatan melintasi Sungai Pattani, dibina daripada kayu, kini masih "
        "digugunakan untuk lalu lintas\r\n\r\n";
    static constexpr std::string_view kTorist4 =
        "Maklumat Pelancong\r\n\r\nBoleh berjalan dari tempat sudut pandangan untuk melihat laut "
        "kabus\r\n\r\n";
    // Shown by topics 1, 3 and 4; the museum alone uses kContact2. An edit meant for one of these
    // three sights needs a separate constant, or it changes the other two as well.
    static constexpr std::string_view kContactVillage =
        "Pejabat perhubungan\r\n\r\nPerusahaan kumpulan wanita peladang, desa Chulabhorn Pattana "
        "10, Subdaerah Aiyer Weng, Daerah Betong, Wilayah Yala. Pusat Pentadbiran Subdaerah Aiyer "
        "Weng 11/8 No. 2, Subdaerah Aiyer Weng, Daerah Betong, Wilayah Yala 95110 Telefon "
        "0-7328-5111 Faks 0-7328-5072\r\n";

    // Each topic reads the Thai topic whose index is its own position less one, so Cul_Sal_4, the
    // fourth, reads kTopics[3]. A topic inserted at the front of the Thai list would shift these
    // reads by one: the museum, at index 1, would then get the value of what had been the first
    // topic. Nothing in the types would stop it. The keys carry the topic's number as well, and
    // Cul_Sal_3 and Cul_Sal_4 differ in that digit alone, so take care which one a gallery row
    // names.
    static constexpr Topic kTopics[] = {
        {"Chulaphon1",
         "Desa Chulabhorn Pattana 10",
         "Desa Chulabhorn Pattana 10, Yala",
         {{"text_Feature1", kFeature1},
          {"text_Torist1", kTorist1},
          {"text_Contact1", kContactVillage}},
         ControlAi2_CulturalTh::kTopics[0].place},
        {"Historical2",
         "Muzium Sejarah",
         "Muzium Sejarah, Desa Chulabhorn Pattana 10, Yala",
         {{"text_Feature2", kFeature2}, {"text_Torist2", kTorist2}, {"text_Contact2", kContact2}},
         ControlAi2_CulturalTh::kTopics[1].place},
        {"Cul_Sal_3",
         "Tugu Peringatan Perwira",
         "Tugu Peringatan Perwira, Desa Chulabhorn Pattana 10, Yala",
         {{"text_Feature3", kFeature3},
          {"text_Torist3", kTorist3},
          {"text_Contact3", kContactVillage}},
         ControlAi2_CulturalTh::kTopics[2].place},
        {"Cul_Sal_4",
         "Jambatan Gantung Kayu",
         "Jambatan Gantung Kayu, Sungai Pattani, Yala",
         {{"text_Feature4", kFeature4},
          {"text_Torist4", kTorist4},
          {"text_Contact4", kContactVillage}},
         ControlAi2_CulturalTh::kTopics[3].place},
    };
    // The gallery, in its order: each picture with the topic it belongs to, whose caption
    // it shows.
    static constexpr GalleryPicture kGallery[] = {
        {"culture_ai_1_village.svg", "Chulaphon1"},
        {"culture_ai_2_museum.svg", "Historical2"},
        {"culture_ai_3_memorial.svg", "Cul_Sal_3"},
        {"culture_ai_4_hanging_bridge.svg", "Cul_Sal_4"},
    };
    // Both tables belong to this class, so adding a sight means a new topic and a new gallery row
    // here, along with a place to read from if it is to have a fifth value.
    static constexpr PageContent kContent{.topics = kTopics, .gallery = kGallery};

    // The one member that differs from object to object; the rest of the class is constant and
    // shared.
    PageElements elements{kContent};
};

}  // namespace pages::content
