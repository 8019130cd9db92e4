#pragma once

#include <string>

namespace platform {

// The device's clipboard, where the guide puts a text the visitor asks to copy (a
// telephone number, a place's name) to paste into another app. Nothing else reads it.
class Clipboard {
  public:
    virtual ~Clipboard() = default;
    virtual void copy(const std::string& text) = 0;
};

}  // namespace platform
