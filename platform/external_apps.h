#pragma once

#include <string>

namespace platform {

// The visitor's own apps, which the guide hands a number or a place to when the visitor
// asks: the dialer, the maps app. The guide itself sends nothing.
class ExternalApps {
  public:
    virtual ~ExternalApps() = default;
    // False where the device has no app for the address.
    virtual bool open(const std::string& url) = 0;
};

}  // namespace platform
