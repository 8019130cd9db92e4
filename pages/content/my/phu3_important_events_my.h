/*
 * Holds the Malay content for three topics: a rocket festival, a model farm and gold panning. Each
 * has features, visitor information and a contact, and the farm differs from the others by having
 * its own contact and a place taken from the Thai page. kContent adds the English page's pictures,
 * and a page object creates its elements from the result.
 */
#pragma once

#include <string_view>

#include "pages/content/en/phu3_important_events_en.h"
#include "pages/content/shared_texts.h"
#include "pages/content/th/phu3_important_events_th.h"
#include "pages/topic_page.h"

namespace pages::content {

// The Important-events page of Phu Khao Thong in Malay.
class ControlPhu3_TeskalMy : public platform::Controller {
  public:
    static constexpr std::string_view kFeature1 =
        "Ciri-ciri\r\n\r\nSatu-satunya festival di kawasan Selatan untuk mengekalkan budaya "
        "daripada kawasan/rantau yang asal, Isan, supaya generasi akan datang menyedari  tentang "
        "kepentingannya  yang membawa kepada penerusan pada masa akan datang.\r\n\r\n";
    // The date is a rule in words, a Saturday in the second week of June, and not a value that
    // code could compare or sort by.
    static constexpr std::string_view kTorist1 =
        "Maklumat pelancongan\r\n\r\nDiadakan secara tahunan pada hari Sabtu, minggu kedua pada "
        "bulan Jun\r\n\r\n";
    static constexpr std::string_view kFeature2 =
        "Ciri-ciri\r\n\r\nProjek ladang contoh menawarkan aktiviti berkanu, berakit dan menunggang "
        "ATV kepada pelawat, serta hasil ladang pada harga murah.\r\n\r\n";
    static constexpr std::string_view kTorist2 =
        "Maklumat pelancongan\r\n\r\nPelancong perlu menghubungi pegawai projek secara "
        "terus.\r\n\r\n";
    // The farm has its own contact because it gives the project's address as well as the
    // subdistrict office. The office details are written out here, so a change to
    // kPhuOfficeContactMy does not reach them and this text has to be edited too.
    static constexpr std::string_view kContact2 =
        "Pejabat perhubungan\r\n\r\nProjek Ladang Contoh, Kampung Aipajo (Moo 1), Phu Khao Thong, "
        "Sukhirin, Narathiwat 96190. Hubungi Pusat Pentadbiran Subdaerah Phu Khao Thong, Telefon "
        "073-709725, 073-709726\r\n";
    static constexpr std::string_view kFeature3 =
        "Ciri-ciri\r\n\r\nPelancong boleh mencuba mendulang emas bersama penduduk kampung atau "
        "membeli emas tulen pada harga berpatutan. Ramai pelancong Cina Malaysia gemar membeli "
        "emas yang baru didulang kerana dipercayai membawa tuah.\r\n\r\n";
    static constexpr std::string_view kTorist3 =
        "Maklumat pelancongan\r\n\r\nLebih banyak emas dihanyutkan pada musim hujan.\r\n\r\n";

    // Only Teskal_Farm_2 gives a third string and a place. The place is at index 1 of the Thai
    // table, the second topic there as here, and must be checked again if that table is reordered.
    // Each topic's texts stay in the order features, visitor information, contact, with the
    // topic's number at the end of their names.
    static constexpr Topic kTopics[] = {
        {"Teskal_Bunbagfi_1",
         "Pesta Roket Bun Bang Fai",
         "",
         {{"text_Feature1", kFeature1},
          {"text_Torist1", kTorist1},
          {"text_Contact1", kPhuOfficeContactMy}}},
        {"Teskal_Farm_2",
         "Ladang Contoh",
         "Ladang Contoh, Kampung Aipajo, Narathiwat",
         {{"text_Feature2", kFeature2}, {"text_Torist2", kTorist2}, {"text_Contact2", kContact2}},
         ControlPhu3_TeskalTh::kTopics[1].place},
        {"Teskal_ronthon_3",
         "Mendulang Emas",
         "",
         {{"text_Feature3", kFeature3},
          {"text_Torist3", kTorist3},
          {"text_Contact3", kPhuOfficeContactMy}}},
    };
    // The gallery: the English page's, the same pictures of the same topics, each
    // captioned by its topic's caption here.
    static constexpr const auto& kGallery = ControlPhu3_TeskalEN::kGallery;
    // No captions are passed, so the topic captions above are what the pictures have to go by.
    // Rewording one of those captions changes the picture's wording as well.
    static constexpr PageContent kContent{.topics = kTopics, .gallery = kGallery};

    // A default member initializer, so it applies to every constructor that does not set elements
    // itself.
    PageElements elements{kContent};
};

}  // namespace pages::content
