#include "pages/search_index.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "pages/page_classes.h"
#include "pages/search_words.h"

namespace pages {

namespace {

// The lead byte gives the length and the first bits, and each following byte adds six more: E0 B8
// 81 gives 0, then 0x38, then 0x0E01. A stray continuation byte stands for itself.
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
// Indexed by code point minus 0x100, sixteen to a row, so a row must keep its length: 0x159 is row
// 5, place 9, counted from 0, an 'r'.
constexpr std::string_view kLatinABases =
    "aaaaaaccccccccdd"
    "ddeeeeeeeeeegggg"
    "gggghhhhiiiiiiii"
    "ii??jjkkklllllll"  // U+0100
    "lllnnnnnnnnnoooo"
    "oo??rrrrrrssssss"
    "ssttttttuuuuuuuu"
    "uuuuwwyyyzzzzzzs";  // U+0140

// The zero-width space U+200B counts too, so text divided by it matches a query typed with plain
// spaces.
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
        // Æ (0xC6) becomes æ (0xE6). The multiplication sign 0xD7 lies among the capitals but has
        // no lower case, so it stays.
        return (c <= 0xDE && c != 0xD7) ? c + 0x20 : c;
    }
    if (c >= 0x100 && c <= 0x17F) {
        const char base = kLatinABases[c - 0x100];
        if (base != '?') return char32_t(base);
        // In this table's '?' places the capital is even and its small letter comes next: 0x152
        // becomes 0x153.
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
                // The tone marks go first, as they do before a sara am written as one code point,
                // so both spellings fold alike. With nikhahit at 5, a mark at 6 and sara aa at 7,
                // the toned layer gets origin 6 and then 5: origins can step back here.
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
        // Looks at the last folded code point, not the last one read, so spaces with a dropped
        // accent between them still become one.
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
    // Both lists are walked once, so starts must be ascending. prev is the text index just after
    // the previous folded letter: with letters from 3 and 5 and a dropped mark at 4, a word start
    // at 4 or 5 marks the second letter.
    for (std::size_t i = 0; i < layer.folded.size(); ++i) {
        const std::size_t prev = i == 0 ? 0 : layer.origin[i - 1] + 1;
        while (start != starts.end() && *start < prev) ++start;
        if (start != starts.end() && *start <= layer.origin[i] && layer.folded[i] != U' ')
            layer.wordStart[i] = true;
    }
    return layer;
}

// "02-123 - 45 6" gives the runs 0212345 and 6, as a space alone joins nothing.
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
            // j looks ahead while i stays just after the digits, so a failed join loses nothing:
            // in "1--2" the second hyphen ends the run and 2 starts another.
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

bool isLatinLetter(char32_t c) {
    return c >= U'a' && c <= U'z';
}

bool isThaiLetter(char32_t c) {
    return c >= 0x0E01 && c <= 0x0E4E && c != 0x0E3F && !(c >= 0x0E46 && c <= 0x0E46);
}

bool isLetter(char32_t c) {
    return isLatinLetter(c) || isThaiLetter(c) || (c >= 0xDF && c <= 0x24F);
}

std::string utf8Of(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) appendUtf8(out, c);
    return out;
}

// The words of the bare layer: runs of letters, cut where the word breaker starts a
// word.
std::vector<FoldedText::Word> wordsOf(const FoldedText& t, const Stemmer* stemmer) {
    std::vector<FoldedText::Word> words;
    const FoldedText::Layer& layer = t.bare;
    std::size_t i = 0;
    while (i < layer.folded.size()) {
        if (!isLetter(layer.folded[i])) {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < layer.folded.size() && isLetter(layer.folded[j]) && !layer.wordStart[j]) ++j;
        FoldedText::Word word{
            layer.folded.substr(i, j - i), layer.origin[i], layer.origin[j - 1] + 1, {}};
        if (stemmer && isLatinLetter(word.folded.front()))
            word.stem = stemmer->stem(utf8Of(word.folded));
        words.push_back(std::move(word));
        i = j;
    }
    return words;
}

// A text that opens with a short line of its own, a blank line after it: a heading
// ("Feature", "Ciri-ciri", "ลักษณะ"). Where its body starts; 0 for none.
std::size_t bodyStartOf(const std::u32string& text) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    const std::size_t line = i;
    while (i < text.size() && text[i] != U'\r' && text[i] != U'\n') ++i;
    if (i == line || i - line > 40) return 0;
    // A blank line: two line breaks with nothing but spaces between.
    int breaks = 0;
    std::size_t j = i;
    while (j < text.size() && isSpace(text[j])) {
        if (text[j] == U'\n') ++breaks;
        ++j;
    }
    if (breaks < 2 || j >= text.size()) return 0;
    return j;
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
    const char32_t first = term.front();
    for (std::size_t i = 0; i + term.size() <= layer.folded.size(); ++i) {
        if (layer.folded[i] != first || !layer.wordStart[i] ||
            layer.folded.compare(i, term.size(), term) != 0)
            continue;
        std::size_t end = layer.origin[i + term.size() - 1] + 1;
        while (end < t.text.size() && isDroppedMark(t.text[end])) ++end;
        return Match{-1, layer.origin[i], end};
    }
    return std::nullopt;
}

std::optional<Match> findStem(const FoldedText& t, const std::string& stem) {
    if (stem.empty()) return std::nullopt;
    for (const auto& word : t.words) {
        if (word.stem == stem) return Match{-1, word.begin, word.end};
    }
    return std::nullopt;
}

// Searches within one run, not across two. For 0812 in "08-1234" the origins are 0, 1, 3 and 4, so
// the span is 0 to 5 and the shown match keeps its hyphen. digits must not be empty; digitsOf sees
// to that.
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
    // Hyphens alone are searched as a word. So is a phrase of several terms, since its spaces fail
    // the test above.
    if (digits.empty()) return std::nullopt;
    return digits;
}

bool isPunctuation(char32_t c) {
    return std::u32string_view(U",.;:!?\"'()[]“”‘’«»¿¡").find(c) != std::u32string_view::npos;
}

// The query's words: split at spaces, punctuation around each dropped.
std::vector<std::u32string> termsOf(const std::u32string& query) {
    std::vector<std::u32string> terms;
    std::size_t i = 0;
    while (i < query.size()) {
        std::size_t end = std::min(query.find(U' ', i), query.size());
        std::size_t from = i;
        while (from < end && isPunctuation(query[from])) ++from;
        std::size_t to = end;
        while (to > from && isPunctuation(query[to - 1])) --to;
        if (to > from) terms.push_back(query.substr(from, to - from));
        i = end + 1;
    }
    return terms;
}

std::u32string joined(const std::vector<std::u32string>& terms, std::size_t from, std::size_t n) {
    std::u32string out;
    for (std::size_t k = from; k < from + n && k < terms.size(); ++k) {
        if (!out.empty()) out += U' ';
        out += terms[k];
    }
    return out;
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
    // Keeps the space between this piece and the one that follows it; at the end of the text it is
    // dropped.
    if (space && end < text.size()) out.push_back(' ');
    return out;
}

constexpr std::size_t kBefore = 30;
constexpr std::size_t kAfter = 70;

bool endsSentence(const std::string& s) {
    return s.ends_with(".") || s.ends_with("!") || s.ends_with("?") || s.ends_with("…") ||
           s.ends_with(":");
}

void cutSnippet(const FoldedText& t, const Match& m, SearchHit& hit) {
    const std::u32string& s = t.text;
    // A match after the text's heading shows the body alone: the heading is no part
    // of its first sentence.
    const std::size_t body = m.begin >= t.bodyStart ? t.bodyStart : 0;
    // Begins and ends at the start of a word, where the text goes on beyond the piece.
    std::size_t from = body;
    if (m.begin > body + kBefore) {
        from = m.begin;
        for (std::size_t start : t.starts) {
            if (start + kBefore >= m.begin && start <= m.begin && start >= body) {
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
    if (from > body) before.insert(0, "…");
    hit.snippetBefore = std::move(before);
    hit.snippetMatch = utf8Of(s, m.begin, m.end);
    hit.snippetAfter = utf8Of(s, m.end, to);
    while (!hit.snippetAfter.empty() && hit.snippetAfter.back() == ' ') hit.snippetAfter.pop_back();
    const std::string& last = hit.snippetAfter.empty() ? hit.snippetMatch : hit.snippetAfter;
    // Where the piece already ends a sentence, no ellipsis follows its full stop.
    if (to < s.size() && !endsSentence(last)) hit.snippetAfter += "…";
}

// The edit distance of two words where swapping two neighbours is one edit (optimal
// string alignment), and the plain one where it is two; bounded: past `most`, most + 1.
std::pair<int, int> editDistances(const std::u32string& a, const std::u32string& b, int most) {
    const std::size_t n = a.size(), m = b.size();
    if ((n > m ? n - m : m - n) > static_cast<std::size_t>(most)) return {most + 1, most + 1};
    std::vector<int> osa((n + 1) * (m + 1)), lev((n + 1) * (m + 1));
    auto at = [m](std::size_t i, std::size_t j) { return i * (m + 1) + j; };
    for (std::size_t i = 0; i <= n; ++i) osa[at(i, 0)] = lev[at(i, 0)] = static_cast<int>(i);
    for (std::size_t j = 0; j <= m; ++j) osa[at(0, j)] = lev[at(0, j)] = static_cast<int>(j);
    for (std::size_t i = 1; i <= n; ++i) {
        int rowBest = most + 1;
        for (std::size_t j = 1; j <= m; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            int o = std::min(
                {osa[at(i - 1, j)] + 1, osa[at(i, j - 1)] + 1, osa[at(i - 1, j - 1)] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                o = std::min(o, osa[at(i - 2, j - 2)] + 1);
            osa[at(i, j)] = o;
            lev[at(i, j)] = std::min(
                {lev[at(i - 1, j)] + 1, lev[at(i, j - 1)] + 1, lev[at(i - 1, j - 1)] + cost});
            rowBest = std::min(rowBest, o);
        }
        if (rowBest > most) return {most + 1, most + 1};
    }
    return {osa[at(n, m)], lev[at(n, m)]};
}

std::vector<std::u32string> alternativesOf(std::string_view guideWords) {
    std::vector<std::u32string> out;
    std::size_t i = 0;
    while (i <= guideWords.size()) {
        const std::size_t end = std::min(guideWords.find('|', i), guideWords.size());
        if (end > i) out.push_back(foldQuery(guideWords.substr(i, end - i)));
        i = end + 1;
    }
    return out;
}

// Letters as a typo counts them: without Thai tone marks.
std::size_t lettersIn(const std::u32string& term) {
    return static_cast<std::size_t>(
        std::count_if(term.begin(), term.end(), [](char32_t c) { return !isToneMark(c); }));
}

}  // namespace

FoldedText foldText(std::string_view utf8, const platform::WordBreaker& breaker,
                    const Stemmer* stemmer) {
    FoldedText t;
    t.text = decodeUtf8(utf8);
    t.starts = breaker.wordStarts(t.text);
    t.toned = layerOf(t.text, true, t.starts);
    t.bare = layerOf(t.text, false, t.starts);
    t.numbers = numbersIn(t.text);
    t.words = wordsOf(t, stemmer);
    t.bodyStart = bodyStartOf(t.text);
    return t;
}

std::u32string foldQuery(std::string_view utf8) {
    std::u32string text = decodeUtf8(utf8);
    if (text.size() > kMaxQueryLength) text.resize(kMaxQueryLength);
    std::u32string folded;
    std::vector<std::size_t> origin;
    fold(text, hasToneMark(text), folded, origin);
    return folded;
}

SearchIndex::~SearchIndex() = default;

const Stemmer* SearchIndex::stemmerFor(std::string_view language) const {
    if (language == "EN") return english_.get();
    if (language == "My") return malay_.get();
    return nullptr;
}

SearchIndex::SearchIndex(std::vector<IndexedPage> pages, const platform::WordBreaker& breaker)
    : pages_(std::move(pages)),
      english_(std::make_unique<Stemmer>("english")),
      malay_(std::make_unique<Stemmer>("indonesian")) {
    // The guide's order: area, category, then each page's topics in turn.
    std::stable_sort(pages_.begin(), pages_.end(), [](const IndexedPage& a, const IndexedPage& b) {
        if (a.page->area != b.page->area) return a.page->area < b.page->area;
        return a.page->category < b.page->category;
    });
    std::map<std::string_view, const FoldedText*> folded;
    // How many topics show a text, counted by its words: copies that differ only in
    // their spaces are one text.
    std::map<std::u32string, int> uses;
    std::map<std::string, std::unordered_map<std::u32string, int>, std::less<>> counts;
    // Each word as the text writes it (tone marks and all), by its bare letters.
    std::map<std::u32string, std::u32string> written;
    auto count = [&](std::string_view language, const FoldedText& t, int weight) {
        auto& words = counts[std::string(language)];
        auto add = [&](const std::u32string& bare, std::size_t begin, std::size_t end) {
            words[bare] += weight;
            written.try_emplace(bare, foldQuery(utf8Of(t.text.substr(begin, end - begin))));
        };
        for (std::size_t k = 0; k < t.words.size(); ++k) {
            add(t.words[k].folded, t.words[k].begin, t.words[k].end);
            // Thai words run on without spaces: two that follow each other are typed as one.
            if (k + 1 < t.words.size() && isThaiLetter(t.words[k].folded.front()) &&
                t.words[k].end == t.words[k + 1].begin)
                add(t.words[k].folded + t.words[k + 1].folded, t.words[k].begin,
                    t.words[k + 1].end);
        }
    };
    for (const IndexedPage& page : pages_) {
        const Stemmer* stemmer = stemmerFor(page.language);
        for (std::size_t k = 0; k < page.page->topics.size(); ++k) {
            const Topic& topic = page.page->topics[k];
            Entry entry{&page, k, foldText(topic.caption, breaker, stemmer), {}};
            count(page.language, entry.caption, 3);
            for (std::size_t s = 0; s < topic.slotCount(); ++s) {
                const std::string_view text = topic.texts[s].text;
                auto [at, added] = folded.try_emplace(text, nullptr);
                if (added) {
                    at->second = &texts_.emplace_back(foldText(text, breaker, stemmer));
                    count(page.language, *at->second, 1);
                }
                ++uses[at->second->bare.folded];
                entry.texts.push_back(at->second);
            }
            entries_.push_back(std::move(entry));
        }
    }
    for (const EmergencyWords& words : emergencyWords()) {
        for (const EmergencyNumber& number : emergencyNumbers()) {
            if (number.kind != words.kind || number.area != words.area) continue;
            std::string names(words.words);
            std::replace(names.begin(), names.end(), '|', ' ');
            Emergency entry{
                &number,
                words.language,
                foldText(names + " " + number.shown, breaker, stemmerFor(words.language)),
                foldText(words.place, breaker),
                {}};
            for (char c : number.shown) {
                if (isDigit(char32_t(c))) entry.digits.push_back(char32_t(c));
            }
            count(words.language, entry.words, 1);
            emergencies_.push_back(std::move(entry));
        }
    }
    for (const VisitorWord& word : visitorWords()) {
        Traveller traveller{
            word.language, termsOf(foldQuery(word.words)), {}, alternativesOf(word.guideWords)};
        for (const auto& w : traveller.words) traveller.stems.push_back(stemOf(word.language, w));
        travellers_.push_back(std::move(traveller));
    }
    for (const VisitorWord& word : visitorWords()) {
        const std::u32string f = foldQuery(word.words);
        if (f.find(U' ') != std::u32string::npos) continue;
        std::u32string bare;
        std::copy_if(f.begin(), f.end(), std::back_inserter(bare),
                     [](char32_t c) { return !isToneMark(c); });
        counts[std::string(word.language)][bare] += 1;
        written.try_emplace(bare, f);
    }
    // A text that three topics or more show is one they share.
    for (const FoldedText& folded : texts_) {
        const FoldedText* text = &folded;
        if (uses[text->bare.folded] < 3) continue;
        const EmergencyNumber* office = nullptr;
        for (const EmergencyNumber& number : emergencyNumbers()) {
            if (number.kind != "office") continue;
            std::u32string digits;
            for (char c : number.url) {
                if (isDigit(char32_t(c))) digits.push_back(char32_t(c));
            }
            for (const auto& run : text->numbers) {
                if (run.digits == digits && office == nullptr) office = &number;
            }
        }
        shared_[text] = office;
    }
    for (auto& [language, words] : counts) {
        Vocabulary& vocabulary = vocabularies_[language];
        for (const auto& [bare, n] : words) {
            const auto shown = written.find(bare);
            vocabulary.words.push_back({bare, shown == written.end() ? bare : shown->second, n});
        }
        std::sort(vocabulary.words.begin(), vocabulary.words.end(),
                  [](const auto& a, const auto& b) { return a.bare < b.bare; });
    }
}

std::string SearchIndex::stemOf(std::string_view language, const std::u32string& term) const {
    const Stemmer* stemmer = stemmerFor(language);
    if (stemmer == nullptr || term.size() < 3 ||
        !std::all_of(term.begin(), term.end(), isLatinLetter))
        return {};
    return stemmer->stem(utf8Of(term));
}

std::vector<SearchIndex::Slot> SearchIndex::slotsOf(std::string_view language,
                                                    const std::u32string& folded) const {
    std::vector<std::u32string> terms = termsOf(folded);
    // A word typed twice is looked for once.
    std::vector<std::u32string> once;
    for (auto& term : terms) {
        if (std::find(once.begin(), once.end(), term) == once.end())
            once.push_back(std::move(term));
    }
    terms = std::move(once);
    std::vector<std::string> stems;
    for (const auto& term : terms) stems.push_back(stemOf(language, term));
    std::vector<Slot> slots;
    for (std::size_t i = 0; i < terms.size();) {
        Slot slot;
        std::size_t taken = 1;
        // The longest traveller's phrase that starts here, word for word or stem for stem.
        for (const Traveller& word : travellers_) {
            if (word.language != language) continue;
            const std::size_t n = word.words.size();
            if (n < taken || (n == taken && !slot.alternatives.empty()) || i + n > terms.size())
                continue;
            bool same = true;
            for (std::size_t k = 0; k < n && same; ++k) {
                same = terms[i + k] == word.words[k] ||
                       (!stems[i + k].empty() && stems[i + k] == word.stems[k]);
            }
            if (!same) continue;
            taken = n;
            slot.alternatives = word.alternatives;
        }
        slot.term = joined(terms, i, taken);
        if (taken == 1) {
            slot.digits = digitsOf(slot.term);
            if (!slot.digits) slot.stem = stems[i];
        }
        slots.push_back(std::move(slot));
        i += taken;
    }
    return slots;
}

namespace {

// How well a slot was found in one text, best first: 3 as typed, 2 by its stem or by
// the guide's word for a traveller's, 0 not at all.
struct Level {
    int level = 0;
    Match match;
};

}  // namespace

struct SearchIndex::Found {
    static Level in(const FoldedText& t, const Slot& slot) {
        if (slot.digits) {
            if (auto m = findDigits(t, *slot.digits)) return {3, *m};
            return {};
        }
        if (auto m = findWordStart(t, slot.term)) return {3, *m};
        if (auto m = findStem(t, slot.stem)) return {2, *m};
        for (const auto& alternative : slot.alternatives) {
            if (auto m = findWordStart(t, alternative)) return {2, *m};
        }
        return {};
    }
    // In a caption, a Thai word of four letters or more is found inside a word too: the
    // word breaker's dictionary holds the guide's names, so "ดูนกเงือก" (hornbill
    // watching) breaks as ดูนก (bird watching) and เงือก, and "นกเงือก" would start none.
    static Level inCaption(const FoldedText& t, const Slot& slot) {
        const Level level = in(t, slot);
        if (level.level > 0 || slot.digits || slot.term.empty() ||
            !isThaiLetter(slot.term.front()) || lettersIn(slot.term) < 4)
            return level;
        const FoldedText::Layer& layer = hasToneMark(slot.term) ? t.toned : t.bare;
        const std::size_t at = layer.folded.find(slot.term);
        if (at == std::u32string::npos) return level;
        std::size_t end = layer.origin[at + slot.term.size() - 1] + 1;
        while (end < t.text.size() && isDroppedMark(t.text[end])) ++end;
        return {2, Match{-1, layer.origin[at], end}};
    }
    // Whether the match ends where a word of the text does: before a space or a mark.
    // Not between two Thai words: the word breaker's dictionary cuts the guide's names
    // one way in one caption and another in the next.
    static bool wholeWord(const FoldedText& t, const Match& m) {
        if (m.end >= t.text.size()) return true;
        return !isLetter(foldChar(t.text[m.end], false).value_or(U' '));
    }
};

bool SearchIndex::foundAnywhere(std::string_view language, const Slot& slot) const {
    for (const Entry& entry : entries_) {
        if (entry.page->language != language) continue;
        if (Found::inCaption(entry.caption, slot).level > 0) return true;
        for (const FoldedText* text : entry.texts) {
            if (Found::in(*text, slot).level > 0) return true;
        }
    }
    for (const Emergency& e : emergencies_) {
        if (e.language == language && Found::in(e.words, slot).level > 0) return true;
    }
    return false;
}

std::optional<std::u32string> SearchIndex::correctionOf(std::string_view language,
                                                        const std::u32string& term) const {
    const auto vocabulary = vocabularies_.find(language);
    if (vocabulary == vocabularies_.end()) return std::nullopt;
    // Thai tone marks are folded already: a typo is one on the letters.
    std::u32string bare;
    for (char32_t c : term) {
        if (!isToneMark(c)) bare.push_back(c);
    }
    const std::size_t letters = lettersIn(term);
    if (letters < 5) return std::nullopt;
    const int most = letters >= 9 ? 2 : 1;
    std::optional<std::u32string> best;
    std::tuple<int, int, int, int> bestKey{most + 1, 0, 0, 0};
    // Among words as near, one that starts a word of a caption (what names a topic),
    // then the more frequent.
    auto startsACaptionWord = [&](const std::u32string& word) {
        for (const Entry& entry : entries_) {
            if (entry.page->language != language) continue;
            for (const auto& w : entry.caption.words) {
                if (w.folded.starts_with(word)) return true;
            }
        }
        return false;
    };
    for (const Vocabulary::Word& word : vocabulary->second.words) {
        const auto [osa, lev] = editDistances(bare, word.bare, most);
        if (osa > most) continue;
        const std::tuple<int, int, int, int> key{osa, lev, startsACaptionWord(word.bare) ? 0 : 1,
                                                 -word.count};
        if (!best || key < bestKey) {
            best = word.written;
            bestKey = key;
        }
    }
    return best;
}

SearchResults SearchIndex::searchIn(std::string_view language, const std::vector<Slot>& slots,
                                    std::string_view area) const {
    SearchResults results;
    if (slots.empty()) return results;
    std::u32string phrase;
    for (const auto& slot : slots) phrase += (phrase.empty() ? U"" : U" ") + slot.term;

    auto addEmergency = [&](const EmergencyNumber* number) {
        if (std::find(results.emergencies.begin(), results.emergencies.end(), number) ==
            results.emergencies.end())
            results.emergencies.push_back(number);
    };
    for (const Emergency& e : emergencies_) {
        if (e.language != language) continue;
        const bool all = std::all_of(slots.begin(), slots.end(), [&](const Slot& slot) {
            if (slot.digits) {
                // A number by its start, or by three digits or more of it.
                const auto at = e.digits.find(*slot.digits);
                return at == 0 || (at != std::u32string::npos && slot.digits->size() >= 3);
            }
            if (findWordStart(e.words, slot.term)) return true;
            // Not by Malay stems: the Indonesian stemmer takes "pelancongan" (tourism)
            // and "pelancong" (tourist, as in the tourist police) for one word.
            return language != "My" && findStem(e.words, slot.stem).has_value();
        });
        const bool placeAlone =
            !e.place.text.empty() && std::all_of(slots.begin(), slots.end(), [&](const Slot& slot) {
                return !slot.digits && findWordStart(e.place, slot.term).has_value();
            });
        if (all && !placeAlone) addEmergency(e.number);
    }

    std::vector<const FoldedText*> sharedShown;
    for (const Entry& entry : entries_) {
        if (entry.page->language != language) continue;
        int score = 0;
        std::optional<Match> first;
        bool all = true;
        const FoldedText* onlyShared = nullptr;
        for (const Slot& slot : slots) {
            const Level caption = Found::inCaption(entry.caption, slot);
            Level text;
            bool ownText = false;
            const FoldedText* sharedText = nullptr;
            for (std::size_t k = 0; k < entry.texts.size(); ++k) {
                const Level l = Found::in(*entry.texts[k], slot);
                if (l.level == 0) continue;
                const bool shared = shared_.count(entry.texts[k]) > 0;
                if (shared && sharedText == nullptr) sharedText = entry.texts[k];
                if (!shared) ownText = true;
                if (l.level > text.level) {
                    text = l;
                    text.match.text = static_cast<int>(k);
                }
            }
            if (caption.level == 0 && text.level == 0) {
                all = false;
                break;
            }
            if (caption.level == 0 && !ownText) onlyShared = sharedText;
            if (caption.level > 0) {
                score += caption.level == 3 ? 10 : 8;
                // A caption that is the word, or holds it whole, before one holding its start.
                if (slots.size() == 1 && caption.level == 3) {
                    if (caption.match.begin == 0 && caption.match.end >= entry.caption.text.size())
                        score += 6;
                    else if (Found::wholeWord(entry.caption, caption.match))
                        score += 3;
                }
            } else {
                score += text.level == 3 ? 3 : 2;
            }
            if (!first && text.level > 0) first = text.match;
        }
        if (!all) continue;
        if (onlyShared != nullptr) {
            // Found only in a text many topics share: the office stands for them, or
            // else the first of them.
            if (const EmergencyNumber* office = shared_.at(onlyShared)) {
                for (const EmergencyNumber& number : emergencyNumbers()) {
                    if (number.kind == "office" && number.area == office->area)
                        addEmergency(&number);
                }
                continue;
            }
            if (std::find(sharedShown.begin(), sharedShown.end(), onlyShared) != sharedShown.end())
                continue;
            sharedShown.push_back(onlyShared);
        }
        std::optional<Match> at = first;
        if (slots.size() > 1) {
            if (findWordStart(entry.caption, phrase)) score += 5;
            for (std::size_t k = 0; k < entry.texts.size(); ++k) {
                if (auto whole = findWordStart(*entry.texts[k], phrase)) {
                    score += 2;
                    whole->text = static_cast<int>(k);
                    at = whole;
                    break;
                }
            }
        }
        if (!area.empty() && entry.page->page->area == area) score += 100;
        SearchHit hit{entry.page, entry.topic, score, {}, {}, {}};
        if (at) {
            cutSnippet(*entry.texts[static_cast<std::size_t>(at->text)], *at, hit);
        } else if (!entry.texts.empty()) {
            // Found in the caption alone: the piece is the topic's first text's beginning.
            const FoldedText& t = *entry.texts.front();
            cutSnippet(t, Match{0, t.bodyStart, t.bodyStart}, hit);
        }
        results.hits.push_back(std::move(hit));
    }
    std::stable_sort(results.hits.begin(), results.hits.end(),
                     [](const SearchHit& a, const SearchHit& b) { return a.score > b.score; });
    return results;
}

SearchResults SearchIndex::search(std::string_view language, std::string_view query,
                                  std::string_view area) const {
    const std::u32string folded = foldQuery(query);
    // The query as typed.
    auto asTyped = [&](std::string_view lang) {
        return searchIn(lang, slotsOf(lang, folded), area);
    };
    // The query with its typos taken for the guide's words; empty where none is one.
    auto withTypos = [&](std::string_view lang) {
        std::vector<Slot> slots = slotsOf(lang, folded);
        bool corrected = false;
        for (Slot& slot : slots) {
            if (slot.digits || !slot.alternatives.empty() || lettersIn(slot.term) < 5 ||
                foundAnywhere(lang, slot))
                continue;
            if (auto word = correctionOf(lang, slot.term)) {
                slot = slotsOf(lang, *word).front();
                corrected = true;
            }
        }
        if (!corrected) return SearchResults{};
        SearchResults found = searchIn(lang, slots, area);
        if (found.empty()) return found;
        std::u32string correction;
        for (const Slot& slot : slots) correction += (correction.empty() ? U"" : U" ") + slot.term;
        found.correction = utf8Of(correction);
        return found;
    };
    // What the other two languages find, in the guide's order of languages.
    auto inOthers = [&](auto&& find) {
        SearchResults results;
        for (std::string_view other : {"EN", "My", "Th"}) {
            if (other == language) continue;
            SearchResults found = find(other);
            for (auto* number : found.emergencies) {
                // The same number found in two languages is one entry.
                if (std::find(results.emergencies.begin(), results.emergencies.end(), number) ==
                    results.emergencies.end())
                    results.emergencies.push_back(number);
            }
            for (auto& hit : found.hits) results.hits.push_back(std::move(hit));
            if (results.correction.empty()) results.correction = found.correction;
        }
        return results;
    };
    // A word of another language before a guess at a typo in the menu's own: "hutan"
    // (forest) on the English menu is Malay, not "human" mistyped.
    SearchResults results = asTyped(language);
    if (!results.empty() || folded.empty()) return results;
    results = inOthers(asTyped);
    if (!results.empty()) return results;
    results = withTypos(language);
    if (!results.empty()) return results;
    return inOthers(withTypos);
}

std::vector<IndexedPage> guidePages() {
    std::vector<IndexedPage> pages;
    forEachPageTable([&](std::string_view name, const Page& page) {
        pages.push_back({name, &page, page.language});
    });
    return pages;
}

}  // namespace pages
