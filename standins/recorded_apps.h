#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/external_apps.h"

namespace standins {

// External apps for the tools and tests: keeps the addresses it was last handed and
// has no app for any of it, as a desktop without a dialer. A long soak hands on
// thousands: only the latest kKept are kept, oldest first.
class RecordedApps : public platform::ExternalApps {
  public:
    static constexpr std::size_t kKept = 64;
    bool open(const std::string& url) override {
        if (opened.size() >= kKept) opened.erase(opened.begin());
        opened.push_back(url);
        return handles;
    }
    std::vector<std::string> opened;
    bool handles = false;
};

}  // namespace standins
