#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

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
};

FoldedText foldText(std::string_view utf8, const platform::WordBreaker& breaker);
// A query folded the same way: without tone marks where it has none (it then finds
// words with or without them), with them where it has any (it then finds those alone).
std::u32string foldQuery(std::string_view utf8);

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

// Every topic of the guide's page classes, searchable in its own language. A query's
// words (split at spaces) must each be found in a topic, at the start of a word of
// its caption or texts; a word of digits (and hyphens) is found in any part of a
// number, with or without its hyphens. A caption's match weighs more than a text's,
// the whole query found as it was typed more than its words apart; ties keep the
// guide's order (area, category, topic).
class SearchIndex {
  public:
    SearchIndex(std::vector<IndexedPage> pages, const platform::WordBreaker& breaker);

    std::vector<SearchHit> search(std::string_view language, std::string_view query) const;
    std::size_t topicCount() const { return entries_.size(); }

  private:
    struct Entry {
        const IndexedPage* page;
        std::size_t topic;
        FoldedText caption;
        std::vector<const FoldedText*> texts;
    };
    std::vector<IndexedPage> pages_;
    std::vector<Entry> entries_;  // in the guide's order
    // Each text once: many topics show one constant (an office's contact text).
    std::deque<FoldedText> texts_;
};

// The guide's own page classes, in the guide's order.
std::vector<IndexedPage> guidePages();

}  // namespace pages
