#include "pages/search_index.h"

#include <algorithm>
#include <map>
#include <optional>

#include "pages/page_classes.h"

namespace pages {

namespace {

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        char32_t cp = c;
        std::size_t n = 1;
        if (c >= 0xF0) {
            cp = c & 0x07;
            n = 4;
        } else if (c >= 0xE0) {
            cp = c & 0x0F;
            n = 3;
        } else if (c >= 0xC0) {
            cp = c & 0x1F;
            n = 2;
        }
        if (i + n > s.size()) n = 1;  // a cut-off sequence stands for itself
        for (std::size_t k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(n == 1 ? char32_t(c) : cp);
        i += n;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The base letters of Latin-1's and Latin Extended-A's letters ('?': no base of its
// own; it is only put in lower case).
constexpr std::string_view kLatin1Bases =
    "aaaaaa?ceeeeiiiidnooooo?ouuuuy??aaaaaa?ceeeeiiiidnooooo?ouuuuy?y";
constexpr std::string_view kLatinABases =
    "aaaaaaccccccccdd"
    "ddeeeeeeeeeegggg"
    "gggghhhhiiiiiiii"
    "ii??jjkkklllllll"  // U+0100
    "lllnnnnnnnnnoooo"
    "oo??rrrrrrssssss"
    "ssttttttuuuuuuuu"
    "uuuuwwyyyzzzzzzs";  // U+0140

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == 0xA0 || c == 0x2009 ||
           c == 0x200B;
}

bool isToneMark(char32_t c) {
    return c >= 0x0E48 && c <= 0x0E4B;
}

// How one code point is searched: nothing (a mark that does not count), a space, or
// the letter it is folded to.
std::optional<char32_t> foldChar(char32_t c, bool tones) {
    if (c >= 0x300 && c <= 0x36F) return std::nullopt;  // combining accents
    if (isToneMark(c)) return tones ? std::optional<char32_t>(c) : std::nullopt;
    if (isSpace(c)) return U' ';
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c == 0x2018 || c == 0x2019) return U'\'';
    if (c >= 0xC0 && c <= 0xFF) {
        const char base = kLatin1Bases[c - 0xC0];
        if (base != '?') return char32_t(base);
        return (c <= 0xDE && c != 0xD7) ? c + 0x20 : c;
    }
    if (c >= 0x100 && c <= 0x17F) {
        const char base = kLatinABases[c - 0x100];
        if (base != '?') return char32_t(base);
        return (c % 2 == 0) ? c + 1 : c;
    }
    return c;
}

bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// Folds `text`, each folded code point with where it came from; runs of spaces are one.
void fold(const std::u32string& text, bool tones, std::u32string& folded,
          std::vector<std::size_t>& origin) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // Thai's sara am written as its two parts (nikhahit, sara aa, perhaps with a
        // tone mark between them) is one letter, after its tone mark.
        if (c == 0x0E4D) {
            std::size_t j = i + 1;
            while (j < text.size() && isToneMark(text[j])) ++j;
            if (j < text.size() && text[j] == 0x0E32) {
                for (std::size_t k = i + 1; tones && k < j; ++k) {
                    folded.push_back(text[k]);
                    origin.push_back(k);
                }
                folded.push_back(0x0E33);
                origin.push_back(i);
                i = j;
                continue;
            }
        }
        const auto f = foldChar(c, tones);
        if (!f) continue;
        if (*f == U' ' && !folded.empty() && folded.back() == U' ') continue;
        folded.push_back(*f);
        origin.push_back(i);
    }
}

bool hasToneMark(const std::u32string& s) {
    return std::any_of(s.begin(), s.end(), isToneMark);
}

FoldedText::Layer layerOf(const std::u32string& text, bool tones,
                          const std::vector<std::size_t>& starts) {
    FoldedText::Layer layer;
    fold(text, tones, layer.folded, layer.origin);
    layer.wordStart.assign(layer.folded.size(), false);
    // A folded letter starts a word where a word of the text starts at it, or at a mark
    // dropped just before it.
    auto start = starts.begin();
    for (std::size_t i = 0; i < layer.folded.size(); ++i) {
        const std::size_t prev = i == 0 ? 0 : layer.origin[i - 1] + 1;
        while (start != starts.end() && *start < prev) ++start;
        if (start != starts.end() && *start <= layer.origin[i] && layer.folded[i] != U' ')
            layer.wordStart[i] = true;
    }
    return layer;
}

std::vector<FoldedText::Digits> numbersIn(const std::u32string& text) {
    std::vector<FoldedText::Digits> numbers;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isDigit(text[i])) {
            ++i;
            continue;
        }
        FoldedText::Digits run;
        while (i < text.size()) {
            while (i < text.size() && isDigit(text[i])) {
                run.digits.push_back(text[i]);
                run.origin.push_back(i);
                ++i;
            }
            // Groups joined by a hyphen, with or without spaces around it, are one number.
            std::size_t j = i;
            while (j < text.size() && text[j] == U' ') ++j;
            if (j >= text.size() || text[j] != U'-') break;
            ++j;
            while (j < text.size() && text[j] == U' ') ++j;
            if (j >= text.size() || !isDigit(text[j])) break;
            i = j;
        }
        numbers.push_back(std::move(run));
    }
    return numbers;
}

struct Match {
    int text = -1;                   // -1: the caption; otherwise the topic's text
    std::size_t begin = 0, end = 0;  // in the text's code points
};

// Marks that the folding drops, which belong to the letter before them.
bool isDroppedMark(char32_t c) {
    return (c >= 0x300 && c <= 0x36F) || isToneMark(c);
}

// The first place `term` starts a word of `t`, as a span of the text as shown.
std::optional<Match> findWordStart(const FoldedText& t, const std::u32string& term) {
    const FoldedText::Layer& layer = hasToneMark(term) ? t.toned : t.bare;
    if (term.empty() || term.size() > layer.folded.size()) return std::nullopt;
    for (std::size_t i = 0; i + term.size() <= layer.folded.size(); ++i) {
        if (!layer.wordStart[i] || layer.folded.compare(i, term.size(), term) != 0) continue;
        std::size_t end = layer.origin[i + term.size() - 1] + 1;
        while (end < t.text.size() && isDroppedMark(t.text[end])) ++end;
        return Match{-1, layer.origin[i], end};
    }
    return std::nullopt;
}

std::optional<Match> findDigits(const FoldedText& t, const std::u32string& digits) {
    for (const auto& number : t.numbers) {
        const auto at = number.digits.find(digits);
        if (at == std::u32string::npos) continue;
        return Match{-1, number.origin[at], number.origin[at + digits.size() - 1] + 1};
    }
    return std::nullopt;
}

// A query's word of digits (hyphens allowed between them), as its digits alone.
std::optional<std::u32string> digitsOf(const std::u32string& term) {
    std::u32string digits;
    for (char32_t c : term) {
        if (isDigit(c)) {
            digits.push_back(c);
        } else if (c != U'-') {
            return std::nullopt;
        }
    }
    if (digits.empty()) return std::nullopt;
    return digits;
}

std::vector<std::u32string> termsOf(const std::u32string& query) {
    std::vector<std::u32string> terms;
    std::size_t i = 0;
    while (i < query.size()) {
        const std::size_t end = std::min(query.find(U' ', i), query.size());
        if (end > i) terms.push_back(query.substr(i, end - i));
        i = end + 1;
    }
    return terms;
}

std::string utf8Of(const std::u32string& text, std::size_t begin, std::size_t end) {
    std::string out;
    bool space = false;
    for (std::size_t i = begin; i < end && i < text.size(); ++i) {
        // A one-line piece: line breaks and runs of spaces are one space.
        if (isSpace(text[i])) {
            space = true;
            continue;
        }
        if (space) out.push_back(' ');
        space = false;
        appendUtf8(out, text[i]);
    }
    if (space && end < text.size()) out.push_back(' ');
    return out;
}

constexpr std::size_t kBefore = 30;
constexpr std::size_t kAfter = 70;

void cutSnippet(const FoldedText& t, const Match& m, SearchHit& hit) {
    const std::u32string& s = t.text;
    // Begins and ends at the start of a word, where the text goes on beyond the piece.
    std::size_t from = 0;
    if (m.begin > kBefore) {
        from = m.begin;
        for (std::size_t start : t.starts) {
            if (start + kBefore >= m.begin && start <= m.begin) {
                from = start;
                break;
            }
        }
    }
    std::size_t to = s.size();
    if (m.end + kAfter < s.size()) {
        to = m.end + kAfter;
        for (std::size_t start : t.starts) {
            if (start > m.end && start <= m.end + kAfter) to = start;
        }
    }
    std::string before = utf8Of(s, from, m.begin);
    // Leading spaces of the piece go: it reads as one line.
    while (!before.empty() && before.front() == ' ') before.erase(0, 1);
    if (from > 0) before.insert(0, "…");
    hit.snippetBefore = std::move(before);
    hit.snippetMatch = utf8Of(s, m.begin, m.end);
    hit.snippetAfter = utf8Of(s, m.end, to);
    while (!hit.snippetAfter.empty() && hit.snippetAfter.back() == ' ') hit.snippetAfter.pop_back();
    if (to < s.size()) hit.snippetAfter += "…";
}

}  // namespace

FoldedText foldText(std::string_view utf8, const platform::WordBreaker& breaker) {
    FoldedText t;
    t.text = decodeUtf8(utf8);
    t.starts = breaker.wordStarts(t.text);
    t.toned = layerOf(t.text, true, t.starts);
    t.bare = layerOf(t.text, false, t.starts);
    t.numbers = numbersIn(t.text);
    return t;
}

std::u32string foldQuery(std::string_view utf8) {
    const std::u32string text = decodeUtf8(utf8);
    std::u32string folded;
    std::vector<std::size_t> origin;
    fold(text, hasToneMark(text), folded, origin);
    return folded;
}

SearchIndex::SearchIndex(std::vector<IndexedPage> pages, const platform::WordBreaker& breaker)
    : pages_(std::move(pages)) {
    // The guide's order: area, category, then each page's topics in turn.
    std::stable_sort(pages_.begin(), pages_.end(), [](const IndexedPage& a, const IndexedPage& b) {
        if (a.page->area != b.page->area) return a.page->area < b.page->area;
        return a.page->category < b.page->category;
    });
    std::map<std::string_view, const FoldedText*> folded;
    for (const IndexedPage& page : pages_) {
        for (std::size_t k = 0; k < page.page->topics.size(); ++k) {
            const Topic& topic = page.page->topics[k];
            Entry entry{&page, k, foldText(topic.caption, breaker), {}};
            for (std::size_t s = 0; s < topic.slotCount(); ++s) {
                const std::string_view text = topic.texts[s].text;
                auto [at, added] = folded.try_emplace(text, nullptr);
                if (added) at->second = &texts_.emplace_back(foldText(text, breaker));
                entry.texts.push_back(at->second);
            }
            entries_.push_back(std::move(entry));
        }
    }
}

std::vector<SearchHit> SearchIndex::search(std::string_view language,
                                           std::string_view query) const {
    std::vector<SearchHit> hits;
    const std::u32string folded = foldQuery(query);
    const std::vector<std::u32string> terms = termsOf(folded);
    if (terms.empty()) return hits;
    std::u32string phrase;
    for (const auto& term : terms) phrase += (phrase.empty() ? U"" : U" ") + term;

    auto find = [](const FoldedText& t, const std::u32string& term) {
        if (auto digits = digitsOf(term)) return findDigits(t, *digits);
        return findWordStart(t, term);
    };
    // The first text of the topic that holds `term`, and where.
    auto findInTexts = [&](const Entry& entry, const std::u32string& term) -> std::optional<Match> {
        for (std::size_t k = 0; k < entry.texts.size(); ++k) {
            if (auto m = find(*entry.texts[k], term)) {
                m->text = static_cast<int>(k);
                return m;
            }
        }
        return std::nullopt;
    };

    for (const Entry& entry : entries_) {
        if (entry.page->language != language) continue;
        int score = 0;
        std::optional<Match> first;
        bool all = true;
        for (const auto& term : terms) {
            const bool inCaption = find(entry.caption, term).has_value();
            const auto inText = findInTexts(entry, term);
            if (!inCaption && !inText) {
                all = false;
                break;
            }
            score += inCaption ? 10 : 1;
            if (!first && inText) first = inText;
        }
        if (!all) continue;
        std::optional<Match> at = first;
        if (terms.size() > 1) {
            if (find(entry.caption, phrase)) score += 5;
            if (auto whole = findInTexts(entry, phrase)) {
                score += 2;
                at = whole;
            }
        }
        SearchHit hit{entry.page, entry.topic, score, {}, {}, {}};
        if (at) {
            cutSnippet(*entry.texts[static_cast<std::size_t>(at->text)], *at, hit);
        } else if (!entry.texts.empty()) {
            // Found in the caption alone: the piece is the topic's first text's beginning.
            const FoldedText& t = *entry.texts.front();
            cutSnippet(t, Match{0, 0, 0}, hit);
        }
        hits.push_back(std::move(hit));
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const SearchHit& a, const SearchHit& b) { return a.score > b.score; });
    return hits;
}

std::vector<IndexedPage> guidePages() {
    std::vector<IndexedPage> pages;
    forEachPageTable([&](std::string_view name, const Page& page) {
        pages.push_back({name, &page, page.language});
    });
    return pages;
}

}  // namespace pages
