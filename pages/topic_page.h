#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/class_registry.h"
#include "platform/view.h"
#include "shell/catalogue.h"
#include "shell/route.h"

namespace pages {

// One text slot of a topic and the fixed text that the topic sets in it.
struct SlotText {
    std::string_view slot;
    std::string_view text;
};

inline constexpr std::size_t kMaxSlotsPerTopic = 4;

// One topic of a page: its operation, the caption of the control that opens it, its
// place (named as its texts name it, with no area they do not give; empty where its
// texts name no one place), the texts it sets, in the order it sets them, and the name
// a maps app is asked to find for the place where a map would not hold the place's own
// name (a rendering made for this guide): the same place as another language's page
// names it. Unused entries stay empty.
struct Topic {
    std::string_view operation;
    std::string_view caption;
    std::string_view place;
    SlotText texts[kMaxSlotsPerTopic];
    std::string_view mapName = {};

    std::size_t slotCount() const;
    // What a maps app is asked to find: the map's name, or else the place itself.
    std::string_view mapQuery() const { return mapName.empty() ? place : mapName; }
};

// One picture of a page's gallery: its file in the scenes' images and the topic (by
// its operation) whose card and panel show it too ("" for none). The pages of an area
// and category that show the same pictures share one gallery.
struct GalleryPicture {
    std::string_view source;
    std::string_view topic;
};

// A page's own caption of one of its pictures (by its file), where it is not the
// picture's topic's.
struct PictureCaption {
    std::string_view source;
    std::string_view caption;
};

// What is a category page's own: its topics in topic order (their number is the
// panel count) and its gallery in its order.
struct PageContent {
    std::span<const Topic> topics;
    std::span<const GalleryPicture> gallery;
    std::span<const PictureCaption> captions = {};

    std::size_t slotCount() const;
    // A picture's caption: its own, or else its topic's.
    std::string_view caption(const GalleryPicture& picture) const;
    // The pictures (from 1) whose topic the page does not have: shown on no topic's
    // card or panel, and captioned by nothing.
    std::vector<std::size_t> picturesOfNoTopic() const;
};

// A category page as the guide knows it: its content, and what follows from its place
// in the catalogue: its scene, area, language and category, and its two returns (whose
// operations' names are the class's, in the letter case it gives them).
struct Page {
    std::string_view className;
    std::string_view scene;
    shell::PagePlace place;
    std::string_view area;      // the area's code ("ai", "phu")
    std::string_view language;  // the language's code ("EN", "My", "Th")
    int category;               // from 1
    const PageContent* content;
    std::span<const Topic> topics;
    std::size_t pictures;  // the gallery's size
    shell::Route mainMenu;
    shell::Route areaMenu;

    std::size_t slotCount() const { return content->slotCount(); }
};

// What the scene binds on a page: the topic panels, the topic list, the return
// control, the gallery pictures and the text slots in field order.
struct PageElements {
    explicit PageElements(const PageContent& page) : labels(page.slotCount()) {}

    platform::ViewObjectArray panel;
    platform::ViewObject buttons;
    platform::ViewObject bt;
    platform::ViewObjectArray image;
    std::vector<platform::TextLabel> labels;
};

// Scene start: hide the return control.
void startPage(PageElements& page);
// The topic at `position` (from 1): set its texts, show the return control, hide the
// topic list, then show its panel and hide every other of the page's panels.
void openTopic(PageElements& page, const PageContent& table, std::size_t position);
// Picture `picture` (from 1) alone, walking the gallery from its first picture.
void showPicture(PageElements& page, const PageContent& table, std::size_t picture);
void closePictures(PageElements& page, const PageContent& table);

// Registers page class C of `page`, C holding `static constexpr PageContent kContent`
// and a `PageElements elements` member: its fields panel, buttons, bt, image and its
// text slots; its scene-start hook; its topic operations, each with the slots it sets
// and its caption; image1 to image<n> and closeImage; then its two returns.
template <class C>
void registerPage(platform::ClassRegistry& registry, const Page& page) {
    using platform::FieldKind;
    using platform::FieldValue;
    const PageContent& table = C::kContent;
    auto cls = registry.add<C>(std::string(page.className));
    cls.field("panel", FieldKind::ViewArray, table.topics.size(),
              [](C& c, const FieldValue& v) { c.elements.panel = platform::arrayOf(v); });
    cls.field("buttons", FieldKind::View, 0,
              [](C& c, const FieldValue& v) { c.elements.buttons = platform::viewOf(v); });
    cls.field("bt", FieldKind::View, 0,
              [](C& c, const FieldValue& v) { c.elements.bt = platform::viewOf(v); });
    cls.field("image", FieldKind::ViewArray, table.gallery.size(),
              [](C& c, const FieldValue& v) { c.elements.image = platform::arrayOf(v); });
    std::size_t slot = 0;
    for (const Topic& topic : table.topics) {
        for (std::size_t k = 0; k < topic.slotCount(); ++k, ++slot) {
            cls.field(std::string(topic.texts[k].slot), FieldKind::Text, 0,
                      [slot](C& c, const FieldValue& v) {
                          c.elements.labels[slot] = platform::textOf(v);
                      });
        }
    }
    cls.sceneStart([](C& c) { startPage(c.elements); });
    for (std::size_t p = 1; p <= table.topics.size(); ++p) {
        const Topic& topic = table.topics[p - 1];
        std::vector<std::string> texts;
        for (std::size_t k = 0; k < topic.slotCount(); ++k) texts.emplace_back(topic.texts[k].slot);
        cls.operation(
            std::string(topic.operation), [p](C& c) { openTopic(c.elements, C::kContent, p); },
            std::move(texts), std::string(topic.caption));
    }
    for (std::size_t j = 1; j <= table.gallery.size(); ++j) {
        cls.operation("image" + std::to_string(j),
                      [j](C& c) { showPicture(c.elements, C::kContent, j); });
    }
    cls.operation("closeImage", [](C& c) { closePictures(c.elements, C::kContent); });
    shell::addRoutes(cls, std::array{page.mainMenu, page.areaMenu});
}

}  // namespace pages
