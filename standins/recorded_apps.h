#pragma once

#include <string>
#include <vector>

#include "platform/external_apps.h"

namespace standins {

// External apps for the tools and tests: keeps what it was handed and has no app for
// any of it, as a desktop without a dialer.
class RecordedApps : public platform::ExternalApps {
  public:
    bool open(const std::string& url) override {
        opened.push_back(url);
        return handles;
    }
    std::vector<std::string> opened;
    bool handles = false;
};

}  // namespace standins
