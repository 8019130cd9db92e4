#pragma once

#include <string>

#include "platform/clipboard.h"

namespace platform::qt {

// The system's clipboard through Qt (QGuiApplication::clipboard()): Android's on a
// phone, the window system's (Wayland, X11) on Linux.
class SystemClipboard : public Clipboard {
  public:
    void copy(const std::string& text) override;
};

}  // namespace platform::qt
