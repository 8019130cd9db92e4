/*
 * Presents four cultural sights in Malay, each with features, visitor information and a contact.
 * The contact is a text shared beyond this class, the pictures belong to the English page, and the
 * places of two topics are read from the Thai page. These parts meet in kContent, a compile-time
 * constant from which a page object sets up its elements.
 */
#pragma once

#include <string_view>

#include "pages/content/en/phu2_cultural_en.h"
#include "pages/content/shared_texts.h"
#include "pages/content/th/phu2_cultural_th.h"
#include "pages/topic_page.h"

namespace pages::content {

// The Cultural page of Phu Khao Thong in Malay.
class ControlPhu2_CulturalMy : public platform::Controller {
  public:
    // Every piece but the last ends in a space or in a complete \r\n pair, because the compiler
    // joins the pieces as they are. When rewrapping a sentence, keep that space, or the words on
    // both sides merge.
    static constexpr std::string_view kFeature1 =
        "Ciri-ciri\r\n\r\nLombong emas lama di Kampung Tomoh (Moo 3), dibina oleh orang Perancis "
        "sebelum tahun 1931 dan diserahkan kepada kerajaan Thailand selepas Perang Indochina. "
        "Lombong ini mempunyai kira-kira 4 terowong utama dan banyak terowong kecil, dan kini "
        "terbiar.\r\n\r\n";
    static constexpr std::string_view kTorist1 =
        "Maklumat pelancongan\r\n\r\nLombong ini terletak 800 meter dari sempadan "
        "Thailand–Malaysia.\r\n\r\n";
    static constexpr std::string_view kFeature2 =
        "Ciri-ciri\r\n\r\nSebuah wat (kuil Buddha) di tengah-tengah alam semula jadi yang masih "
        "asli. Pelawat yang tidak mahu mendaki boleh melihat kabus pagi di sini.\r\n\r\n";
    static constexpr std::string_view kTorist2 =
        "Maklumat pelancongan\r\n\r\nWat ini mudah dikunjungi dengan kereta.\r\n\r\n";
    static constexpr std::string_view kFeature3 =
        "Ciri-ciri\r\n\r\nBatu sempadan memisahkan daerah Sukirin, Thailand dari Bukit Jeli, "
        "Malaysia. Ia pernah dibuka sebagai persimpangan sempadan.\r\n\r\n";
    static constexpr std::string_view kTorist3 =
        "Maklumat pelancongan\r\n\r\nMengambil gambar askar Melayu yang sedang bertugas di "
        "Thailand- sempadan Malaysia adalah dilarang.\r\n\r\n";
    static constexpr std::string_view kFeature4 =
        "Ciri-ciri\r\n\r\nTokong dewi Cina yang dihormati oleh penduduk tempatan, penduduk wilayah "
        "berhampiran dan masyarakat Cina Malaysia.\r\n\r\n";
    static constexpr std::string_view kTorist4 =
        "Maklumat pelancongan\r\n\r\nRamai pelawat dari Thailand dan Malaysia datang bersembahyang "
        "di sini.\r\n\r\n";

    // Cul_Umong_1 and Cul_Lak_3 take their places from the Thai topics at indexes 0 and 2, the
    // same positions they hold here. The link is by position alone, so a topic inserted at the
    // front of the Thai table would shift both to the wrong sight without a compile error. The
    // other two topics have an empty third string and leave the place at its default.
    static constexpr Topic kTopics[] = {
        {"Cul_Umong_1",
         "Lombong Emas Lama",
         "Lombong Emas Lama, Kampung Tomoh, Narathiwat",
         {{"text_Feature1", kFeature1},
          {"text_Torist1", kTorist1},
          {"text_Contact1", kPhuOfficeContactMy}},
         ControlPhu2_CulturalTh::kTopics[0].place},
        {"Cul_Wad_2",
         "Wat dalam Kabus Pagi",
         "",
         {{"text_Feature2", kFeature2},
          {"text_Torist2", kTorist2},
          {"text_Contact2", kPhuOfficeContactMy}}},
        {"Cul_Lak_3",
         "Batu Sempadan",
         "Batu Sempadan, Sukhirin, Narathiwat",
         {{"text_Feature3", kFeature3},
          {"text_Torist3", kTorist3},
          {"text_Contact3", kPhuOfficeContactMy}},
         ControlPhu2_CulturalTh::kTopics[2].place},
        {"Cul_Sal_4",
         "Tokong Dewi Cina",
         "",
         {{"text_Feature4", kFeature4},
          {"text_Torist4", kTorist4},
          {"text_Contact4", kPhuOfficeContactMy}}},
    };
    // The gallery: the English page's, the same pictures of the same topics, each
    // captioned by its topic's caption here.
    static constexpr const auto& kGallery = ControlPhu2_CulturalEN::kGallery;
    // The pictures were arranged for the English page's topics. Changing the set of topics here
    // alone can therefore part the Malay captions from the pictures they belong to.
    static constexpr PageContent kContent{.topics = kTopics, .gallery = kGallery};

    // Reads kContent while the page object is being constructed. The constant has static storage
    // and so remains valid for the whole life of the elements.
    PageElements elements{kContent};
};

}  // namespace pages::content
