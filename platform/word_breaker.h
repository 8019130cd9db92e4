#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform {

// Where words start in a text, as the platform's own line breaker finds them: for Thai,
// which writes no spaces between words, a dictionary segmentation. Positions are
// indices into the text's code points, in increasing order.
class WordBreaker {
  public:
    virtual ~WordBreaker() = default;
    virtual std::vector<std::size_t> wordStarts(std::u32string_view text) const = 0;
};

}  // namespace platform
