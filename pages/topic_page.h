#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/class_registry.h"
#include "platform/view.h"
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

// A category page: its scene, the area ("ai" or "phu") and category (1 to 6) it
// presents, its topics in topic order (their number is the panel count), its gallery
// size and its two returns.
struct Page {
    std::string_view scene;
    std::string_view area;
    int category;
    std::span<const Topic> topics;
    std::size_t pictures;
    shell::Route mainMenu;
    shell::Route areaMenu;

    std::size_t slotCount() const;
};

// What the scene binds on a page: the topic panels, the topic list, the return
// control, the gallery pictures and the text slots in field order.
struct PageElements {
    explicit PageElements(const Page& page) : labels(page.slotCount()) {}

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
void openTopic(PageElements& page, const Page& table, std::size_t position);
// Picture `picture` (from 1) alone, walking the gallery from its first picture.
void showPicture(PageElements& page, const Page& table, std::size_t picture);
void closePictures(PageElements& page, const Page& table);

// Registers a page class C, which holds `static constexpr Page kPage` and a
// `PageElements elements` member: its fields panel, buttons, bt, image and its text
// slots; its scene-start hook; its topic operations, each with the slots it sets and
// its caption, place and map query (which is how the page's scene learns its topics); image1 to
// image<n> and closeImage; then its two returns; and the page's facts for its scene.
template <class C>
void registerPage(platform::ClassRegistry& registry, std::string name) {
    using platform::FieldKind;
    using platform::FieldValue;
    const Page& table = C::kPage;
    auto cls = registry.add<C>(std::move(name));
    cls.field("panel", FieldKind::ViewArray, table.topics.size(),
              [](C& c, const FieldValue& v) { c.elements.panel = platform::arrayOf(v); });
    cls.field("buttons", FieldKind::View, 0,
              [](C& c, const FieldValue& v) { c.elements.buttons = platform::viewOf(v); });
    cls.field("bt", FieldKind::View, 0,
              [](C& c, const FieldValue& v) { c.elements.bt = platform::viewOf(v); });
    cls.field("image", FieldKind::ViewArray, table.pictures,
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
            std::string(topic.operation), [p](C& c) { openTopic(c.elements, C::kPage, p); },
            std::move(texts), std::string(topic.caption), std::string(topic.place),
            std::string(topic.mapQuery()));
    }
    for (std::size_t j = 1; j <= table.pictures; ++j) {
        cls.operation("image" + std::to_string(j),
                      [j](C& c) { showPicture(c.elements, C::kPage, j); });
    }
    cls.operation("closeImage", [](C& c) { closePictures(c.elements, C::kPage); });
    shell::addRoutes(cls, std::array{table.mainMenu, table.areaMenu});
    cls.page({std::string(table.scene), std::string(table.area), table.category, table.pictures,
              std::string(table.mainMenu.operation), std::string(table.areaMenu.operation)});
}

}  // namespace pages
