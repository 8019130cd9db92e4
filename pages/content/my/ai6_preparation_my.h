/*
 * Pairs six outdoor activities with the Malay list of things to bring for each, as constant data.
 * Each topic has exactly one text, and kContent puts the topics together with the English page's
 * pictures to set up the elements of a page object.
 */
#pragma once

#include <string_view>

#include "pages/content/en/ai6_preparation_en.h"
#include "pages/topic_page.h"

namespace pages::content {

// The Preparation page of Aiyerweng in Malay.
class Ai6_ReadyMy : public platform::Controller {
  public:
    static constexpr std::string_view kFeature1 =
        "Perkara yang perlu disediakan\r\n\r\nKasut, Lampu suluh, khemah, Ubat peribadi, makanan "
        "dan minuman\r\n";
    // The view's length covers heading and line breaks alike: 29 characters of heading, 4 for the
    // two \r\n pairs, 12 for "Baju, Seluar" and 2 for the last pair make 47, without the
    // terminating zero.
    static constexpr std::string_view kFeature2 =
        "Perkara yang perlu disediakan\r\n\r\nBaju, Seluar\r\n";
    static constexpr std::string_view kFeature3 =
        "Perkara yang perlu disediakan\r\n\r\nBaju sejuk, Sarung tangan, Kamera\r\n";
    static constexpr std::string_view kFeature4 =
        "Perkara yang perlu disediakan\r\n\r\nKamera menonton burung\r\n";
    static constexpr std::string_view kFeature5 =
        "Perkara yang perlu disediakan\r\n\r\nTali, Kasut ropes\r\n";
    static constexpr std::string_view kFeature6 =
        "Perkara yang perlu disediakan\r\n\r\nBatang memancing, Umpan ikan, Peralatan "
        "memancing\r\n";

    // The numbers must stay in step: text_Feature1 and kFeature1 belong to Hiking1, and so on to
    // text_Feature6 under Fishing6. All the texts have the same type, so the compiler would accept
    // two swapped ones.
    static constexpr Topic kTopics[] = {
        {"Hiking1", "Merentas Hutan", "", {{"text_Feature1", kFeature1}}},
        {"Rafting2", "Berakit", "", {{"text_Feature2", kFeature2}}},
        {"SeeofFog3", "Laut Kabus", "", {{"text_Feature3", kFeature3}}},
        {"BirdWatching4", "Memerhati Burung", "", {{"text_Feature4", kFeature4}}},
        {"Climbing5", "Mendaki", "", {{"text_Feature5", kFeature5}}},
        {"Fishing6", "Memancing", "", {{"text_Feature6", kFeature6}}},
    };
    // The gallery: the English page's, the same pictures of the same topics, each
    // captioned by its topic's caption here.
    static constexpr const auto& kGallery = Ai6_ReadyEN::kGallery;
    // With captions left out, that member takes its default, and the pictures rely on the topic
    // captions above.
    static constexpr PageContent kContent{.topics = kTopics, .gallery = kGallery};

    PageElements elements{kContent};
};

}  // namespace pages::content
