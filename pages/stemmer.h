#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

struct sb_stemmer;

namespace pages {

// A Snowball stemmer (libstemmer) of one algorithm: "english", "indonesian". A word
// in lower case, as UTF-8, to its stem; one stemmer serves one call at a time.
class Stemmer {
  public:
    explicit Stemmer(const char* algorithm);
    ~Stemmer();
    Stemmer(const Stemmer&) = delete;
    Stemmer& operator=(const Stemmer&) = delete;

    std::string stem(std::string_view word) const;

  private:
    sb_stemmer* stemmer_;
    mutable std::mutex mutex_;
    // A word's stem once: the texts and the queries repeat their words.
    mutable std::unordered_map<std::string, std::string> stems_;
};

}  // namespace pages
