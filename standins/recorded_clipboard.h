#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/clipboard.h"

namespace standins {

// A clipboard for the tools and tests: keeps the texts it was last given instead of
// touching the system's. A long soak copies thousands: only the latest kKept are kept,
// oldest first.
class RecordedClipboard : public platform::Clipboard {
  public:
    static constexpr std::size_t kKept = 64;
    void copy(const std::string& text) override {
        if (copied.size() >= kKept) copied.erase(copied.begin());
        copied.push_back(text);
    }
    std::vector<std::string> copied;
};

}  // namespace standins
