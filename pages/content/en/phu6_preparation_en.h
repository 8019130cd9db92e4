/*
 * Lists in English what to pack for four activities: trekking, kayak rafting, water kayaking and
 * bird watching. Each topic has a single text, which carries its own heading and numbered items,
 * so the layout of a list lies wholly in its string. The gallery gives each topic one picture, and
 * kContent passes both tables on to the page's elements.
 */
#pragma once

#include <string_view>

#include "pages/topic_page.h"

namespace pages::content {

// The Preparation page of Phu Khao Thong in English.
class Phu6_ReadyEN : public platform::Controller {
  public:
    // The compiler joins the neighbouring literals without adding anything between them. A line
    // break in the shown text therefore comes from \r\n alone, and a space between words has to
    // stand inside one of the quotes, as it does after "your" in item 3.
    static constexpr std::string_view kFeature1 =
        "Things you need for Trekking / Hiking\r\n\r\n1.Water Bottle\r\n2.Daypack or Backpack  "
        "(Travel Light & Organized)\r\n3.Trekking Shoes or Hiking Boots  (Walk the talk on your "
        "Hike or Trek)\r\n4.Torchlight or Flashlight  (Find the way in dark)\r\n5.Trek Pants or "
        "Trousers  (Feel the comfort)\r\n6.Sunscreen, Sun blocks, and Lip balms  (Prevent the "
        "sunburns)\r\n7.Medical Kit or First-aid Kit  (Helps patch up basic health issues)\r\n";
    // Three lists share this one string, and the numbers start again at 1 under each heading:
    // seven items to wear or bring, two for after the trip, three for the raft. An added item
    // moves the numbers of its own list and no other.
    static constexpr std::string_view kFeature2 =
        "Things you need for Kayak Rafting\r\n\r\n1.Quick dry clothes (bathing suit isn’t "
        "recommended)\r\n2.Synthetic shirt for warmth and sun protection\r\n3.Sturdy footwear – "
        "sandals with straps (no flip-flops), sneakers, wetsuit boots\r\n4.t with brim to protect "
        "face from sun\r\n5.Sunglasses with retainer strap\r\n6.Avoid all cotton clothing, as "
        "cotton gets cold when wet\r\n7.Waterproof bag (for mobile phone or accessories while "
        "rafting)\r\n\r\nWear/Bring After the Trip:\r\n1.Set of dry clothes, shoes and socks – "
        "warmer gear if cool temperatures after trip Towel\r\n2.Bag for wet clothes\r\n\r\nWhat To "
        "Take in the Raft:\r\n1.Small tube of sunscreen that fits in a pocket\r\n2.Water bottles – "
        "preferably with carabiners to attach to raft\r\n3.Snacks";
    // Built like kFeature2, with lists of six, two and three items. The two texts share advice
    // such as quick-dry clothes, sturdy footwear and a waterproof bag, but as separate strings, so
    // a change to shared advice has to be made in both.
    static constexpr std::string_view kFeature3 =
        "Thing you need for water Kayaking\r\n\r\n1.Quick-dry clothes\r\n2.Synthetic shirt for "
        "warmth and sun protection\r\n3.Sturdy footwear with straps (no flip-flops)\r\n4.Hat with "
        "a brim to shade your face\r\n5.Sunglasses with retainer strap\r\n6.Waterproof bag for "
        "your mobile phone\r\n\r\nWear/Bring After the Trip:\r\n1.Set of dry clothes, shoes and "
        "socks\r\n2.Bag for wet clothes\r\n\r\nWhat To Take in the Raft:\r\n1.Small tube of "
        "sunscreen that fits in a pocket\r\n2.Water bottle\r\n3.Snacks\r\n";
    static constexpr std::string_view kFeature4 =
        "Things you need for bird-watching \r\n\r\n1.Binoculars. Birds don’t like human presence. "
        "As a result, you will have to observe them from a relative great "
        "distance.\r\n2.Identification book.  Many bird species look very similar and can be "
        "distinguished only by tiny details. \r\n3.Proper clothing. Comfortable clothing is "
        "therefore a must. Just be sure to avoid bright colours because you are highly unlikely to "
        "get close to any bird wearing bright orange or red clothing. Ideally, your clothing’s "
        "colours should blend with the environment.\r\n";

    // In the last value of a topic the outer braces are the list of texts and the inner ones its
    // single entry, a key with its text. A second text for a topic goes beside that entry, inside
    // the outer braces.
    static constexpr Topic kTopics[] = {
        {"Walk_1", "Trekking and Hiking", "", {{"text_Feature1", kFeature1}}},
        {"Longan_2", "Kayak Rafting", "", {{"text_Feature2", kFeature2}}},
        {"Pea_3", "Water Kayaking", "", {{"text_Feature3", kFeature3}}},
        {"Bird_4", "Bird Watching", "", {{"text_Feature4", kFeature4}}},
    };
    // The gallery, in its order: each picture with the topic it belongs to, whose caption
    // it shows.
    static constexpr GalleryPicture kGallery[] = {
        {"ready_phu_1_trekking.svg", "Walk_1"},
        {"ready_phu_2_rafting.svg", "Longan_2"},
        {"ready_phu_3_kayaking.svg", "Pea_3"},
        {"ready_phu_4_bird_watching.svg", "Bird_4"},
    };
    // No captions are named, as each picture here shows the caption of its topic.
    static constexpr PageContent kContent{.topics = kTopics, .gallery = kGallery};

    // Belongs to the single page object; the lists it is built from are shared constants.
    PageElements elements{kContent};
};

}  // namespace pages::content
