#include "pages/search_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "pages/page_classes.h"
#include "pages/search_words.h"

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

std::vector<std::string> captions(const pages::SearchResults& results) {
    return captions(results.hits);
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
    // "Tel. 0 - 7328 - 5111" on the Memorial's page, "Tel.0-7328-5111" on most
    // (in the office's contact text, which the office's entry stands for).
    EXPECT_NE(std::find(aiOffice.begin(), aiOffice.end(), "Memorial"), aiOffice.end());
    EXPECT_NE(std::find(aiOffice.begin(), aiOffice.end(), "Accommodation"), aiOffice.end());
    for (const char* part : {"073285111", "7328-5111", "285111", "5111", "0-7328"})
        EXPECT_EQ(topicsWith("EN", part), aiOffice) << part;
    // "Tel. 073 - 709725" and "Tel. 073-709725": one number each way.
    const std::vector<std::string> phuOffice = topicsWith("EN", "073709725");
    EXPECT_NE(std::find(phuOffice.begin(), phuOffice.end(), "Sample Farm"), phuOffice.end());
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
    const auto hits = guideIndex().search("EN", "0-7328-5111").hits;
    const auto memorial = std::find_if(
        hits.begin(), hits.end(), [](const SearchHit& h) { return captionOf(h) == "Memorial"; });
    ASSERT_NE(memorial, hits.end());
    EXPECT_EQ(memorial->snippetMatch, "0 - 7328 - 5111");
    EXPECT_TRUE(memorial->snippetBefore.ends_with("Tel. ")) << memorial->snippetBefore;
    EXPECT_TRUE(memorial->snippetAfter.starts_with(" Fax.")) << memorial->snippetAfter;
    const auto hot = guideIndex().search("EN", "hot spring").hits.front();
    // The text's heading ("Feature", a line of its own) is not glued to its sentence.
    EXPECT_EQ(hot.snippetBefore, "A natural ");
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

namespace {

// What one query finds: the emergency entries (kind, or "office:" and its area) and
// the topics (caption, and "@My" after it where the page is of another language than
// the query's), best first, and the correction said above them.
struct Found {
    std::vector<std::string> emergencies;
    std::vector<std::string> topics;
    std::string correction;
    bool operator==(const Found&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Found& f) {
    out << "emergencies:";
    for (const auto& e : f.emergencies) out << " [" << e << "]";
    out << " topics:";
    for (const auto& t : f.topics) out << " [" << t << "]";
    return out << " correction: \"" << f.correction << "\"";
}

Found found(const SearchIndex& index, const char* language, const char* query,
            const char* area = "") {
    const pages::SearchResults results = index.search(language, query, area);
    Found f;
    for (const auto* number : results.emergencies) {
        f.emergencies.push_back(number->kind == "office" ? "office:" + std::string(number->area)
                                                         : std::string(number->kind));
    }
    for (const auto& hit : results.hits) {
        std::string caption = captionOf(hit);
        if (hit.page->language != language) caption += "@" + std::string(hit.page->language);
        f.topics.push_back(caption);
    }
    f.correction = results.correction;
    return f;
}

struct Query {
    const char* language;
    const char* query;
    const char* area;
    Found expected;
};

void expectFound(const std::vector<Query>& queries) {
    for (const Query& q : queries) {
        EXPECT_EQ(found(guideIndex(), q.language, q.query, q.area), q.expected)
            << q.language << " \"" << q.query << "\" from \"" << q.area << "\"";
    }
}

}  // namespace

// English as a visitor types it: other forms of the guide's words, a traveller's words
// for its topics, typos, the emergency numbers, the other languages, and the order.
TEST(SearchIndex, EnglishInTheVisitorsOwnWords) {
    const std::vector<std::string> waterfalls = {"Chaloemprakiat Waterfall", "Laong Rung Waterfall",
                                                 "Power Plant Waterfall"};
    expectFound({
        // Word forms, by the English stemmer.
        {"EN", "mountains", "", {{}, {"Hiking"}, ""}},
        {"EN", "waterfalls", "", {{}, waterfalls, ""}},
        {"EN", "fishes", "", {{}, {"Fishing", "Tilapia Pizza"}, ""}},
        // A traveller's words.
        {"EN", "lodging", "", {{}, {"Accommodation", "Accommodation"}, ""}},
        {"EN", "where to stay", "", {{}, {"Accommodation", "Accommodation"}, ""}},
        {"EN", "Hotels", "", {{}, {"Accommodation", "Accommodation"}, ""}},
        {"EN", "dinner", "", {{}, {"Restaurants", "Restaurants"}, ""}},
        {"EN", "van", "", {{}, {"Transport", "Transport"}, ""}},
        {"EN", "fuel", "", {{}, {"Other Services", "Other Services"}, ""}},
        {"EN", "toilets", "", {{}, {"Walk to Phusala Hilltop"}, ""}},
        // Typos: a letter missing, one too many, two swapped; the word the guide has said.
        {"EN", "resturant", "", {{}, {"Restaurants", "Restaurants"}, "restaurant"}},
        {"EN", "montain", "", {{}, {"Hiking"}, "mountain"}},
        {"EN", "watrefall", "", {{}, waterfalls, "waterfall"}},
        {"EN", "waterfalll", "", {{}, waterfalls, "waterfall"}},
        // The emergency numbers, by number and by name, before any topic.
        {"EN", "1155", "", {{"touristPolice"}, {}, ""}},
        {"EN", "1669", "", {{"medical"}, {}, ""}},
        {"EN", "ambulance", "", {{"medical"}, {}, ""}},
        {"EN", "fire", "", {{"fire"}, {}, ""}},
        {"EN", "doctor", "", {{"medical"}, {"Other Services", "Other Services"}, ""}},
        // Both words, the caption's or the texts': "tourist" and the Border Patrol Police.
        {"EN",
         "tourist police",
         "",
         {{"touristPolice"},
          {"Other Services", "Other Services", "Halabala Forest", "Bird Watching",
           "Boat Trip on the Bang Lang Dam"},
          ""}},
        // The other languages, where English finds nothing.
        {"EN",
         "air terjun",
         "",
         {{},
          {"Air Terjun Chaloemprakiat@My", "Air Terjun Laong Rung@My",
           "Air Terjun Loji Janakuasa@My"},
          ""}},
        {"EN", "kopi", "", {{}, {"Kopi Tradisional Aiyer Weng@My", "Restoran@My"}, ""}},
        // A word of another language before a typo of the menu's: "hutan" (forest) is
        // Malay, not "human" mistyped.
        {"EN",
         "hutan",
         "",
         {{},
          {"Hutan Halabala@My", "Merentas Hutan@My", "Merentas Hutan@My", "Hutan Halabala@My",
           "Merentas Hutan dan Mendaki@My", "Air Terjun Chaloemprakiat@My", "Memerhati Burung@My",
           "Menaiki Bot di Empangan Bang Lang@My", "Berjalan ke Cenuram Pha Pob Son@My",
           "Memerhati Burung Enggang@My"},
          ""}},
        // Ranking: the caption that is the word, then those holding it whole, then texts.
        {"EN",
         "rafting",
         "",
         {{},
          {"Rafting", "Rafting on the Pattani River", "Bamboo Rafting at Aipajo", "Kayak Rafting",
           "Sample Farm", "Kayaking on the Upper Saiburi", "Water Kayaking"},
          ""}},
        // From an area menu, the area's topics first.
        {"EN",
         "kayak",
         "ai",
         {{},
          {"Rafting on the Pattani River", "Kayak Rafting", "Kayaking on the Upper Saiburi",
           "Water Kayaking"},
          ""}},
        // Nothing, in any language, and no typo near enough.
        {"EN", "snowboard", "", {}},
        {"EN", "zzzzzz", "", {}},
        {"EN", "skiing", "", {}},
    });
}

TEST(SearchIndex, MalayInTheVisitorsOwnWords) {
    expectFound({
        // Word forms, by the Indonesian stemmer: "perkhemahan" (camping) finds
        // "berkhemah" (to camp) and "khemah" (a tent).
        {"My",
         "perkhemahan",
         "",
         {{},
          {"Hutan Halabala", "Merentas Hutan", "Tempat Peninjauan Kabus Phusala",
           "Berjalan ke Puncak Phusala"},
          ""}},
        // A traveller's words.
        {"My", "hotel", "", {{}, {"Penginapan", "Penginapan"}, ""}},
        {"My", "tempat tinggal", "", {{}, {"Penginapan", "Penginapan"}, ""}},
        {"My", "van", "", {{}, {"Pengangkutan", "Pengangkutan"}, ""}},
        {"My", "duit", "", {{}, {"Perkhidmatan Lain", "Perkhidmatan Lain"}, ""}},
        // Typos.
        {"My", "resturan", "", {{}, {"Restoran", "Restoran"}, "restoran"}},
        {"My",
         "air terjn",
         "",
         {{},
          {"Air Terjun Chaloemprakiat", "Air Terjun Laong Rung", "Air Terjun Loji Janakuasa"},
          "air terjun"}},
        // The emergency numbers.
        {"My", "ambulans", "", {{"medical"}, {}, ""}},
        {"My", "bomba", "", {{"fire"}, {}, ""}},
        {"My", "199", "", {{"fire"}, {}, ""}},
        // Another language.
        {"My",
         "waterfall",
         "",
         {{},
          {"Chaloemprakiat Waterfall@EN", "Laong Rung Waterfall@EN", "Power Plant Waterfall@EN"},
          ""}},
        // Ranking: the caption that is the word first.
        {"My",
         "mendaki",
         "",
         {{},
          {"Mendaki", "Merentas Hutan dan Mendaki", "Merentas Hutan", "Laut Kabus pada Waktu Subuh",
           "Wat dalam Kabus Pagi", "Tempat Peninjauan Gunung Silipat", "Cenuram Pha Pob Son",
           "Berjalan ke Cenuram Pha Pob Son"},
          ""}},
        {"My", "salji", "", {}},
    });
}

// Police, in each language, is both emergency numbers first, then the topics that
// name the police.
TEST(SearchIndex, PoliceFindsBothNumbersFirst) {
    for (const char* query : {"police", "POLICE"}) {
        const Found f = found(guideIndex(), "EN", query);
        EXPECT_EQ(f.emergencies, (std::vector<std::string>{"touristPolice", "police"})) << query;
        EXPECT_FALSE(f.topics.empty());
    }
    EXPECT_EQ(found(guideIndex(), "My", "polis").emergencies,
              (std::vector<std::string>{"touristPolice", "police"}));
    // "pelancongan" (tourism) is no tourist police, though its stem is "pelancong"'s.
    EXPECT_TRUE(found(guideIndex(), "My", "pelancongan").emergencies.empty());
}

// A part of an office's number: the office once, and the topics whose own texts hold
// it, not each topic that shows the office's contact text.
TEST(SearchIndex, AnOfficesNumberIsTheOfficeNotEveryTopicsFooter) {
    const Found f = found(guideIndex(), "EN", "709725");
    EXPECT_EQ(f.emergencies, (std::vector<std::string>{"office:phu", "office:phu"}));
    EXPECT_EQ(f.topics, (std::vector<std::string>{"Sample Farm", "Accommodation", "Restaurants",
                                                  "Other Services"}));
    // The name of the office's place, as the footer gives it, likewise.
    const Found place = found(guideIndex(), "EN", "Sukhirin");
    EXPECT_EQ(place.emergencies, (std::vector<std::string>{"office:phu", "office:phu"}));
    EXPECT_EQ(std::count(place.topics.begin(), place.topics.end(), "Halabala Forest"), 0);
    // By its name: the office; by its place's name alone, the place's topics.
    EXPECT_EQ(found(guideIndex(), "EN", "phu khao thong office").emergencies,
              (std::vector<std::string>{"office:phu", "office:phu"}));
    EXPECT_TRUE(found(guideIndex(), "EN", "phu khao thong").emergencies.empty());
    EXPECT_EQ(found(guideIndex(), "My", "pejabat subdaerah aiyer weng").emergencies,
              (std::vector<std::string>{"office:ai"}));
}

// Each traveller's word leads to a topic of its own language: every guide word it
// stands for is one the texts hold (Thai, on its word boundaries, in the UI tests).
TEST(SearchIndex, EveryTravellersWordFindsATopic) {
    for (const pages::VisitorWord& word : pages::visitorWords()) {
        if (word.language == "Th") continue;
        const auto results = guideIndex().search(word.language, word.words);
        ASSERT_FALSE(results.hits.empty()) << word.language << " " << word.words;
        EXPECT_EQ(results.hits.front().page->language, word.language) << word.words;
        EXPECT_TRUE(results.correction.empty()) << word.words;
    }
}

// A snippet never shows a text's heading glued to its sentence, nor ". …".
TEST(SearchIndex, SnippetsStartAfterTheHeadingAndEndOnce) {
    for (const char* language : {"EN", "My"}) {
        for (const char* query : {"waterfall", "air terjun", "forest", "hutan", "mist", "kabus"}) {
            for (const SearchHit& hit : guideIndex().search(language, query).hits) {
                const std::string snippet = hit.snippetBefore + hit.snippetMatch + hit.snippetAfter;
                EXPECT_FALSE(snippet.starts_with("Feature ")) << snippet;
                EXPECT_FALSE(snippet.starts_with("Ciri-ciri ")) << snippet;
                EXPECT_EQ(snippet.find(".…"), std::string::npos) << snippet;
            }
        }
    }
}

// The query is searched to its first hundred code points: a longer one is cut, not
// refused.
TEST(SearchIndex, ALongQueryIsCut) {
    std::string query = "waterfall";
    while (query.size() < 400) query += " waterfall";
    EXPECT_EQ(pages::foldQuery(query).size(), pages::kMaxQueryLength);
    EXPECT_EQ(captions(guideIndex().search("EN", query)).size(), 3u);
}
