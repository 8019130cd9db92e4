#pragma once

#include <string>
#include <string_view>

namespace platform {

// What a scene element offers the system. The platform implements these over its
// own widgets; the system only ever sees them through the handles in view.h.
class Element {
  public:
    virtual ~Element() = default;
    // The element's own active flag, kept apart from whether it is drawn.
    virtual void setActive(bool active) = 0;
    virtual bool active() const = 0;
    // Whether the element is effectively shown: active, and inside shown parents.
    virtual bool shown() const = 0;
    // False once the element has gone from the scene.
    virtual bool alive() const = 0;
};

class TextElement : public Element {
  public:
    virtual void setText(std::string_view utf8) = 0;
    virtual std::string text() const = 0;
};

}  // namespace platform
