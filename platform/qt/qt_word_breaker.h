#pragma once

#include "platform/word_breaker.h"

namespace platform::qt {

// Word starts as Qt's text boundaries give them (QTextBoundaryFinder's words, which
// on this platform segment Thai with libthai's dictionary, as its line breaks do).
class QtWordBreaker : public WordBreaker {
  public:
    std::vector<std::size_t> wordStarts(std::u32string_view text) const override;
};

}  // namespace platform::qt
