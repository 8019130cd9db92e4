/*
 * Works out from a page's constant content which texts, panels and pictures to show, and applies
 * that to the bound elements. Label indexes come from adding up slot counts in topic order, the
 * order in which registerPage numbers the text fields, so both must change together.
 */
#include "pages/topic_page.h"

namespace pages {

std::size_t Topic::slotCount() const {
    // Slots are filled from the front: the first empty name ends the count, even if a later entry
    // is filled.
    std::size_t count = 0;
    while (count < kMaxSlotsPerTopic && !texts[count].slot.empty()) ++count;
    return count;
}

std::size_t PageContent::slotCount() const {
    std::size_t count = 0;
    for (const Topic& topic : topics) count += topic.slotCount();
    return count;
}

std::string_view PageContent::caption(const GalleryPicture& picture) const {
    for (const PictureCaption& own : captions) {
        if (own.source == picture.source) return own.caption;
    }
    for (const Topic& topic : topics) {
        if (topic.operation == picture.topic) return topic.caption;
    }
    return {};
}

std::vector<std::size_t> PageContent::picturesOfNoTopic() const {
    std::vector<std::size_t> unknown;
    for (std::size_t i = 0; i < gallery.size(); ++i) {
        if (gallery[i].topic.empty()) continue;
        bool known = false;
        for (const Topic& topic : topics) known = known || topic.operation == gallery[i].topic;
        if (!known) unknown.push_back(i + 1);
    }
    return unknown;
}

void startPage(PageElements& page) {
    page.bt.hide();
}

void openTopic(PageElements& page, const PageContent& table, std::size_t position) {
    std::size_t first = 0;
    // Skips the labels of the earlier topics: with slot counts 2, 3 and 1, position 3 starts at
    // label 5. The position must be at least 1, as the topic is read at position - 1.
    for (std::size_t p = 1; p < position; ++p) first += table.topics[p - 1].slotCount();
    const Topic& topic = table.topics[position - 1];
    for (std::size_t k = 0; k < topic.slotCount(); ++k) {
        page.labels[first + k].setText(topic.texts[k].text);
    }
    page.bt.show();
    page.buttons.hide();
    for (std::size_t i = 0; i < table.topics.size(); ++i) {
        if (i == position - 1) {
            page.panel[i].show();
        } else {
            page.panel[i].hide();
        }
    }
}

void showPicture(PageElements& page, const PageContent& table, std::size_t picture) {
    // A number outside the gallery, such as 0, matches no index and so hides every picture.
    for (std::size_t i = 0; i < table.gallery.size(); ++i) {
        if (i == picture - 1) {
            page.image[i].show();
        } else {
            page.image[i].hide();
        }
    }
}

void closePictures(PageElements& page, const PageContent& table) {
    for (std::size_t i = 0; i < table.gallery.size(); ++i) page.image[i].hide();
}

}  // namespace pages
