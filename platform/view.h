#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/element.h"

namespace platform {

// Raised when a controller uses an element that the scene data did not supply.
// The dispatcher ends the operation at that step; what it did before stays.
class SceneDataFault : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A handle to one scene element with an active flag.
class ViewObject {
  public:
    ViewObject() = default;
    explicit ViewObject(Element* element) : element_(element) {}

    void show() { bound().setActive(true); }
    void hide() { bound().setActive(false); }

  private:
    Element& bound() const;
    Element* element_ = nullptr;
};

// A fixed sequence of element handles filled by the scene data, indexed from 0.
class ViewObjectArray {
  public:
    ViewObjectArray() = default;
    explicit ViewObjectArray(std::vector<Element*> elements) : elements_(std::move(elements)) {}

    ViewObject operator[](std::size_t index) const;

  private:
    std::vector<Element*> elements_;
};

// A handle to a text element; setText replaces the whole text with the exact bytes given.
class TextLabel {
  public:
    TextLabel() = default;
    explicit TextLabel(TextElement* element) : element_(element) {}

    void setText(std::string_view utf8);

  private:
    TextElement* element_ = nullptr;
};

}  // namespace platform
