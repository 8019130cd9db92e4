/*
 * Turns a word into its stem through libstemmer and remembers the answers, with one mutex guarding
 * both the stemmer and the map.
 */
#include "pages/stemmer.h"

#include <libstemmer.h>

#include <stdexcept>

namespace pages {

Stemmer::Stemmer(const char* algorithm) : stemmer_(sb_stemmer_new(algorithm, "UTF_8")) {
    if (stemmer_ == nullptr) throw std::runtime_error(std::string("no stemmer ") + algorithm);
}

Stemmer::~Stemmer() {
    sb_stemmer_delete(stemmer_);
}

std::string Stemmer::stem(std::string_view word) const {
    const std::lock_guard lock(mutex_);
    const auto known = stems_.find(std::string(word));
    if (known != stems_.end()) return known->second;
    const sb_symbol* stem = sb_stemmer_stem(
        stemmer_, reinterpret_cast<const sb_symbol*>(word.data()), static_cast<int>(word.size()));
    // The stem points into the stemmer's own buffer, which the next call overwrites, so it is
    // copied while the lock is held; a null result falls back to the word unchanged.
    std::string result = stem == nullptr
                             ? std::string(word)
                             : std::string(reinterpret_cast<const char*>(stem),
                                           static_cast<std::size_t>(sb_stemmer_length(stemmer_)));
    // Bounded: queries are typed words, which need not repeat.
    if (stems_.size() < 20000) stems_.emplace(word, result);
    return result;
}

}  // namespace pages
