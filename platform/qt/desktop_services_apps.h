#pragma once

#include <string>

#include "platform/external_apps.h"

namespace platform::qt {

// The visitor's own apps through the platform: an Android intent on a phone, the
// desktop's handler for the address (xdg-open) on Linux.
class DesktopServicesApps : public ExternalApps {
  public:
    bool open(const std::string& url) override;
};

}  // namespace platform::qt
