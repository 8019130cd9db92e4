#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pages/emergency_numbers.h"
#include "pages/stemmer.h"
#include "pages/topic_page.h"
#include "platform/word_breaker.h"

namespace pages {

// A page class as the search knows it: its name, its table and its language ("EN",
// "My" or "Th", as its scene's name ends).
struct IndexedPage {
    std::string_view className;
    const Page* page;
    std::string_view language;
};

// One text made searchable, folded two ways (lower case, accents dropped, every run of
// spaces and line breaks one space): with Thai tone marks, and without them. Each
// keeps where its code points came from in the text and where its words start. And
// the text's runs of digits (a telephone number's groups joined by hyphens make one
// run) with their digits alone.
struct FoldedText {
    struct Layer {
        std::u32string folded;
        std::vector<std::size_t> origin;  // folded index -> text index
        std::vector<bool> wordStart;      // per folded index
    };
    std::u32string text;              // the text as shown, as code points
    std::vector<std::size_t> starts;  // where the text's words start, in the text
    Layer toned;
    Layer bare;
    struct Digits {
        std::u32string digits;
        std::vector<std::size_t> origin;  // digit index -> text index
    };
    std::vector<Digits> numbers;
    // Its words as the bare layer holds them: runs of Latin letters, or of Thai ones
    // between the word breaker's starts; each with its Snowball stem where the text's
    // language has a stemmer.
    struct Word {
        std::u32string folded;
        std::size_t begin, end;  // in the text
        std::string stem;
    };
    std::vector<Word> words;
    // Where the text's body starts after a heading line of its own ("Feature", a blank
    // line, then the text); 0 where it has none.
    std::size_t bodyStart = 0;
};

FoldedText foldText(std::string_view utf8, const platform::WordBreaker& breaker,
                    const Stemmer* stemmer = nullptr);
// A query folded the same way: without tone marks where it has none (it then finds
// words with or without them), with them where it has any (it then finds those alone).
std::u32string foldQuery(std::string_view utf8);

// The longest query the search takes, in code points; the rest is not searched.
inline constexpr std::size_t kMaxQueryLength = 100;

// A found topic: its page class and topic, how well it matched, and a short piece of
// the text around the first match, with the match's place in it.
struct SearchHit {
    const IndexedPage* page;
    std::size_t topic;  // from 0, in the page's order
    int score;
    std::string snippetBefore;
    std::string snippetMatch;
    std::string snippetAfter;
};

// What a query found: the emergency numbers first, then the topics, best first. Where
// the query's language found nothing, the topics are those of the other languages
// (each hit's page says which). `correction` is the query as it was searched where a
// word of it was taken for a typo of a word the guide holds; empty otherwise.
struct SearchResults {
    std::vector<const EmergencyNumber*> emergencies;
    std::vector<SearchHit> hits;
    std::string correction;
    bool empty() const { return emergencies.empty() && hits.empty(); }
};

// Every topic of the guide's page classes, searchable in its own language, and the
// emergency numbers. A query's words (split at spaces) must each be found in a topic:
// at the start of a word of its caption or texts; as a word of the same Snowball stem
// (English, and Malay by the Indonesian algorithm); as a traveller's word for one the
// guide uses (pages/search_words); a word of digits (and hyphens) in any part of a
// number, with or without its hyphens. Where nothing is found, a word of five letters
// or more is taken for one edit off a word of the guide (two from nine letters); where
// still nothing is, the other two languages are searched.
// A caption's match weighs more than a text's, an exact one more than a stemmed one,
// a caption that is the query or holds it as a whole word more than one that holds
// its start, the whole query found as it was typed more than its words apart, and the
// given area's topics come first; ties keep the guide's order (area, category, topic).
// A topic found only in a text that many topics share (an office's contact text) is
// not listed: the office's emergency entry stands for them.
class SearchIndex {
  public:
    SearchIndex(std::vector<IndexedPage> pages, const platform::WordBreaker& breaker);
    ~SearchIndex();

    SearchResults search(std::string_view language, std::string_view query,
                         std::string_view area = {}) const;
    std::size_t topicCount() const { return entries_.size(); }

  private:
    // One word of the query, or a traveller's phrase of several, and what finds it.
    struct Slot {
        std::u32string term;                       // as typed, folded
        std::string stem;                          // its stem; empty where none
        std::vector<std::u32string> alternatives;  // the guide's words for a traveller's
        std::optional<std::u32string> digits;      // a word of digits, as its digits alone
    };
    // An entry of the emergency panel, as one language names it.
    struct Emergency {
        const EmergencyNumber* number;
        std::string_view language;
        FoldedText words;
        FoldedText place;  // an office's place, which alone does not find it
        std::u32string digits;
    };
    // The words of one language's captions and texts (and, in Thai, each two that
    // follow each other), with how often each occurs: what a typo is taken to mean.
    struct Vocabulary {
        struct Word {
            std::u32string bare;     // without tone marks
            std::u32string written;  // as a text writes it, folded
            int count;
        };
        std::vector<Word> words;
    };
    struct Entry {
        const IndexedPage* page;
        std::size_t topic;
        FoldedText caption;
        std::vector<const FoldedText*> texts;
    };
    // A traveller's word or phrase as the index looks for it.
    struct Traveller {
        std::string_view language;
        std::vector<std::u32string> words;
        std::vector<std::string> stems;
        std::vector<std::u32string> alternatives;
    };
    struct Found;
    std::string stemOf(std::string_view language, const std::u32string& term) const;
    std::vector<Slot> slotsOf(std::string_view language, const std::u32string& folded) const;
    SearchResults searchIn(std::string_view language, const std::vector<Slot>& slots,
                           std::string_view area) const;
    bool foundAnywhere(std::string_view language, const Slot& slot) const;
    std::optional<std::u32string> correctionOf(std::string_view language,
                                               const std::u32string& term) const;
    const Stemmer* stemmerFor(std::string_view language) const;

    std::vector<IndexedPage> pages_;
    std::vector<Entry> entries_;  // in the guide's order
    // Each text once: many topics show one constant (an office's contact text).
    std::deque<FoldedText> texts_;
    // The texts that many topics show, and the office whose number each holds (null
    // for none).
    std::map<const FoldedText*, const EmergencyNumber*> shared_;
    std::vector<Emergency> emergencies_;
    std::vector<Traveller> travellers_;
    std::map<std::string, Vocabulary, std::less<>> vocabularies_;  // by language
    std::unique_ptr<Stemmer> english_;
    std::unique_ptr<Stemmer> malay_;
};

// The guide's own page classes, in the guide's order.
std::vector<IndexedPage> guidePages();

}  // namespace pages
