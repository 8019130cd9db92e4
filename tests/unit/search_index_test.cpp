#include "pages/search_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pages/page_classes.h"

namespace {

using pages::SearchHit;
using pages::SearchIndex;

// Words start after a space or a mark (no dictionary: a run of Thai letters is one word).
class SpaceBreaker : public platform::WordBreaker {
  public:
    std::vector<std::size_t> wordStarts(std::u32string_view text) const override {
        std::vector<std::size_t> starts;
        auto isWord = [](char32_t c) {
            return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') ||
                   (c >= U'A' && c <= U'Z') || c >= 0xC0;
        };
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (isWord(text[i]) && (i == 0 || !isWord(text[i - 1]))) starts.push_back(i);
        }
        return starts;
    }
};

std::string captionOf(const SearchHit& hit) {
    return std::string(hit.page->page->topics[hit.topic].caption);
}

std::vector<std::string> captions(const std::vector<SearchHit>& hits) {
    std::vector<std::string> out;
    for (const auto& hit : hits) out.push_back(captionOf(hit));
    return out;
}

const SearchIndex& guideIndex() {
    static const SpaceBreaker breaker;
    static const SearchIndex index(pages::guidePages(), breaker);
    return index;
}

struct Case {
    const char* language;
    const char* query;
    std::vector<std::string> expected;  // captions, best first
};

// Every topic a query finds in the guide's own texts, and in which order.
TEST(SearchIndex, FindsTopicsByTheStartOfTheirWords) {
    const std::vector<Case> cases = {
        // Case and endings: a word matched at its start.
        {"EN",
         "waterfall",
         {"Chaloemprakiat Waterfall", "Laong Rung Waterfall", "Power Plant Waterfall"}},
        {"EN",
         "WATERFALL",
         {"Chaloemprakiat Waterfall", "Laong Rung Waterfall", "Power Plant Waterfall"}},
        {"EN",
         "Waterf",
         {"Chaloemprakiat Waterfall", "Laong Rung Waterfall", "Power Plant Waterfall"}},
        // Not inside a word: "fall" is only the verb that starts a word.
        {"EN", "fall", {"Chaloemprakiat Waterfall"}},
        // Two words: each must be found; the whole phrase in a caption weighs most.
        {"EN", "hot spring", {"Hot Spring"}},
        {"EN", "spring hot", {"Hot Spring"}},
        {"My",
         "air terjun",
         {"Air Terjun Chaloemprakiat", "Air Terjun Laong Rung", "Air Terjun Loji Janakuasa"}},
        {"My",
         "AIR  Terjun",
         {"Air Terjun Chaloemprakiat", "Air Terjun Laong Rung", "Air Terjun Loji Janakuasa"}},
        {"My", "air panas", {"Kolam Air Panas"}},
        // Each language finds its own pages only.
        {"My", "waterfall", {}},
        {"EN", "air terjun", {}},
        {"EN", "", {}},
        {"EN", "   ", {}},
        {"EN", "zzzz", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(captions(guideIndex().search(c.language, c.query)), c.expected)
            << c.language << " \"" << c.query << "\"";
    }
}

// A caption's match comes before a text's; among equals, the guide's order (area,
// category, topic) stands.
TEST(SearchIndex, CaptionsWeighMoreThanTextsAndTiesKeepTheGuidesOrder) {
    const std::vector<std::string> found = captions(guideIndex().search("EN", "mist"));
    const std::vector<std::string> expected = {
        // In their captions, in the guide's order: Aiyerweng's Nature, Activity and
        // Preparation pages, then Phu Khao Thong's Nature and Cultural pages.
        "Aiyerweng Sea of Mist", "Sea of Mist at Dawn", "Sea of Mist", "Phusala Mist Viewpoint",
        "Temple amid the Morning Mist",
        // In their texts only.
        "Gunung Silipat Viewpoint", "Wooden Hanging Bridge", "Pha Pob Son Cliff",
        "Walk up Pha Pob Son Cliff"};
    EXPECT_EQ(found, expected);
}

// A telephone number is found by any part of it, with or without its hyphens, and
// however its groups are spaced in the texts.
TEST(SearchIndex, FindsATelephoneNumberByAnyPartOfIt) {
    const auto topicsWith = [](const char* language, const char* query) {
        return captions(guideIndex().search(language, query));
    };
    const std::vector<std::string> aiOffice = topicsWith("EN", "0-7328-5111");
    // "Tel. 0 - 7328 - 5111" on the Memorial's page, "Tel.0-7328-5111" on most.
    EXPECT_NE(std::find(aiOffice.begin(), aiOffice.end(), "Memorial"), aiOffice.end());
    EXPECT_NE(std::find(aiOffice.begin(), aiOffice.end(), "Hot Spring"), aiOffice.end());
    for (const char* part : {"073285111", "7328-5111", "285111", "5111", "0-7328"})
        EXPECT_EQ(topicsWith("EN", part), aiOffice) << part;
    // "Tel. 073 - 709725" and "Tel. 073-709725": one number each way.
    const std::vector<std::string> phuOffice = topicsWith("EN", "073709725");
    EXPECT_NE(std::find(phuOffice.begin(), phuOffice.end(), "Halabala Forest"), phuOffice.end());
    EXPECT_NE(std::find(phuOffice.begin(), phuOffice.end(), "Restaurants"), phuOffice.end());
    EXPECT_EQ(topicsWith("EN", "073-709725"), phuOffice);
    EXPECT_EQ(topicsWith("EN", "709725"), phuOffice);
    // Digits that run across two numbers are in neither.
    EXPECT_TRUE(topicsWith("EN", "51110").empty());
    EXPECT_EQ(topicsWith("My", "7328-5111").size(), topicsWith("My", "0-7328-5111").size());
}

// The piece of text shown with a result: around the match, which is cut out as shown,
// on one line.
TEST(SearchIndex, SnippetMarksTheMatchAsShown) {
    const auto hits = guideIndex().search("EN", "0-7328-5111");
    const auto memorial = std::find_if(
        hits.begin(), hits.end(), [](const SearchHit& h) { return captionOf(h) == "Memorial"; });
    ASSERT_NE(memorial, hits.end());
    EXPECT_EQ(memorial->snippetMatch, "0 - 7328 - 5111");
    EXPECT_TRUE(memorial->snippetBefore.ends_with("Tel. ")) << memorial->snippetBefore;
    EXPECT_TRUE(memorial->snippetAfter.starts_with(" Fax.")) << memorial->snippetAfter;
    const auto hot = guideIndex().search("EN", "hot spring").front();
    EXPECT_EQ(hot.snippetBefore, "Feature A natural ");
    EXPECT_EQ(hot.snippetMatch, "hot spring");
    EXPECT_EQ(hot.snippetAfter.find('\r'), std::string::npos);
}

// Folding on a small text of its own: accents, the typographic apostrophe, Thai tone
// marks and sara am written in two parts.
TEST(SearchIndex, FoldsCaseAccentsAndThaiMarks) {
    const SpaceBreaker breaker;
    const pages::FoldedText text = pages::foldText("Café It’s\r\n  ÉTÉ น้ำตก", breaker);
    EXPECT_EQ(text.bare.folded, U"cafe it's ete นำตก");
    EXPECT_EQ(text.toned.folded, U"cafe it's ete น้ำตก");
    // Nikhahit and sara aa, the tone mark between them: sara am after the tone mark.
    EXPECT_EQ(pages::foldQuery("นํ้าตก"), U"น้ำตก");
    EXPECT_EQ(pages::foldQuery("นําตก"), U"นำตก");
    EXPECT_EQ(pages::foldQuery("Đ ŁÓDŹ"), U"d lodz");
}

}  // namespace
