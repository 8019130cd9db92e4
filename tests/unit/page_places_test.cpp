#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "fakes.h"
#include "pages/page_classes.h"

// Where a topic's "Find on a map" control sends a visitor: the place its page class
// gives it, read against the topic's own caption and texts.

namespace {

// Lower-cased and without spaces: Thai writes no spaces between words, and the texts
// space one name in more than one way ("Aiyer Weng", "จุฬาภรณ์พัฒนา10").
std::string folded(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == ' ') continue;
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

bool names(std::string_view text, std::string_view name) {
    return folded(text).find(folded(name)) != std::string::npos;
}

std::vector<std::string_view> partsOf(std::string_view place) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t comma = place.find(", ", at);
        parts.push_back(place.substr(at, comma - at));
        if (comma == std::string_view::npos) return parts;
        at = comma + 2;
    }
}

// A place ends with the province of its page's area, in the page's language: the one
// part it may give without its texts saying so.
std::string_view provinceOf(const pages::Page& page) {
    const bool thai = page.scene.ends_with("Th") || page.scene.ends_with("TH");
    if (page.area == "ai") return thai ? "ยะลา" : "Yala";
    return thai ? "นราธิวาส" : "Narathiwat";
}

// The areas' subdistricts and districts, each with the spellings the texts give it.
// Every topic's contact text gives its office's address, which says nothing of where
// the place is: a place names one of these only where the topic's caption, feature
// or tourist text does.
const std::vector<std::vector<std::string_view>> kAreas = {
    {"Aiyerweng", "Ayers Weng", "อัยเยอร์เวง"},
    {"Betong", "Beton", "เบตง"},
    {"Phu Khao Thong", "Phukaothong", "ภูเขาทอง"},
    {"Sukhirin", "Sukirin", "สุคิริน"},
};

// What is wrong with `place` as the place of `topic` on `page`; empty if nothing.
std::string placeFault(const pages::Page& page, const pages::Topic& topic, std::string_view place) {
    std::string all(topic.caption);
    std::string described(topic.caption);
    for (std::size_t k = 0; k < topic.slotCount(); ++k) {
        const pages::SlotText& slot = topic.texts[k];
        (all += '\n') += slot.text;
        if (!slot.slot.starts_with("text_Contact")) (described += '\n') += slot.text;
    }
    const std::vector<std::string_view> parts = partsOf(place);
    if (parts.size() < 2 || parts.back() != provinceOf(page))
        return "does not end with its province, " + std::string(provinceOf(page));
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        const std::string_view part = parts[i];
        bool area = false;
        for (const auto& spellings : kAreas) {
            bool claimed = false;
            bool given = false;
            for (std::string_view spelling : spellings) {
                claimed |= names(part, spelling);
                given |= names(described, spelling);
            }
            area |= claimed;
            if (claimed && !given)
                return "puts it in " + std::string(part) + ", which its texts do not";
        }
        if (!area && !names(all, part))
            return "names " + std::string(part) + ", which its caption and texts do not";
    }
    return {};
}

}  // namespace

// Each topic's place is named as its caption or texts name it, ends with its area's
// province, and gives a subdistrict or district only where its texts say it is there.
TEST(PagePlaces, EachPlaceIsNamedByItsTopicAndClaimsNoAreaItsTextsDoNotGive) {
    for (const platform::ClassInfo* cls : testing_support::systemClasses().all()) {
        const pages::Page* page = pages::pageOf(cls->name);
        if (page == nullptr) continue;
        for (const pages::Topic& topic : page->topics) {
            SCOPED_TRACE(cls->name + "." + std::string(topic.operation));
            if (topic.place.empty()) continue;
            EXPECT_EQ(placeFault(*page, topic, topic.place), "") << topic.place;
        }
    }
}

// The check finds what a place joined from a caption and the page's area claims.
TEST(PagePlaces, ACaptionJoinedToTheAreaIsNoPlace) {
    const struct {
        const char* cls;
        std::size_t topic;
        const char* place;
        const char* fault;
    } cases[] = {
        {"Ai4_ActivityEN", 4, "Boat Trip on the Bang Lang Dam, Aiyerweng, Betong district, Yala",
         "puts it in Aiyerweng, which its texts do not"},
        {"Ai4_ActivityEN", 0, "Hiking, Halabala National Park, Betong district, Yala",
         "puts it in Betong district, which its texts do not"},
        {"Ai4_ActivityEN", 4, "Bang Lang Dam, Yala province",
         "does not end with its province, Yala"},
        {"ControlPhu1_NatureEN", 3, "Pha Pob Son, Yala",
         "does not end with its province, Narathiwat"},
        {"ControlPhu1_NatureTH", 3, "หน้าผาชมทะเลหมอก (Pha Pob Son), นราธิวาส",
         "names หน้าผาชมทะเลหมอก (Pha Pob Son), which its caption and texts do not"},
        {"ControlPhu2_CulturalEN", 2, "Boundary Stone, Sukhirin, Narathiwat", ""},
        {"ControlAi2_CulturalTh", 2, "อนุสรณ์สถาน, หมู่บ้านจุฬาภรณ์พัฒนา 10, ยะลา", ""},
    };
    for (const auto& c : cases) {
        const pages::Page* page = pages::pageOf(c.cls);
        ASSERT_NE(page, nullptr) << c.cls;
        EXPECT_EQ(placeFault(*page, page->topics[c.topic], c.place), c.fault) << c.place;
    }
}

// A Malay place is this guide's own rendering, which a map of Thailand does not hold:
// its "Find on a map" control asks the maps app for the same place as the English or
// the Thai page of the same area and category names it, while the visitor reads and
// copies the Malay name.
TEST(PagePlaces, AMalayPlaceIsLookedUpByItsEnglishOrThaiName) {
    std::vector<std::pair<std::string, const pages::Page*>> tables;
    pages::forEachPageTable([&](std::string_view name, const pages::Page& page) {
        tables.emplace_back(std::string(name), &page);
    });
    // The page of the same area and category whose scene ends with one of `endings`.
    const auto twinOf = [&](const pages::Page& page, std::vector<std::string_view> endings) {
        for (const auto& [name, other] : tables) {
            if (other->area != page.area || other->category != page.category) continue;
            for (std::string_view ending : endings)
                if (other->scene.ends_with(ending)) return name;
        }
        return std::string();
    };
    std::size_t looked = 0;
    for (const auto& [name, page] : tables) {
        if (!page->scene.ends_with("My")) continue;
        const std::string english = twinOf(*page, {"EN"});
        const std::string thai = twinOf(*page, {"Th", "TH"});
        ASSERT_NE(english, "") << name;
        ASSERT_NE(thai, "") << name;
        const pages::Page& en = *pages::pageOf(english);
        const pages::Page& th = *pages::pageOf(thai);
        ASSERT_EQ(page->topics.size(), en.topics.size()) << name;
        ASSERT_EQ(page->topics.size(), th.topics.size()) << name;
        for (std::size_t i = 0; i < page->topics.size(); ++i) {
            const pages::Topic& topic = page->topics[i];
            SCOPED_TRACE(name + "." + std::string(topic.operation));
            const std::string_view mapQuery = topic.mapQuery();
            if (topic.place.empty()) {
                EXPECT_EQ(mapQuery, "");
                continue;
            }
            const std::string_view enPlace = en.topics[i].place;
            const std::string_view thPlace = th.topics[i].place;
            EXPECT_TRUE(mapQuery == enPlace || mapQuery == thPlace)
                << mapQuery << " is neither " << enPlace << " nor " << thPlace;
            ++looked;
        }
    }
    EXPECT_GT(looked, 0u);
}
