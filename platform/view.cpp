/*
 * Checks element handles at the moment of use, throwing SceneDataFault for a null pointer or an
 * element no longer alive.
 */
#include "platform/view.h"

namespace platform {

namespace {
[[noreturn]] void fault(const std::string& what) {
    throw SceneDataFault(what);
}
}  // namespace

Element& ViewObject::bound() const {
    if (element_ == nullptr) fault("element not supplied by the scene");
    if (!element_->alive()) fault("element no longer in the scene");
    return *element_;
}

ViewObject ViewObjectArray::operator[](std::size_t index) const {
    if (index >= elements_.size()) {
        fault("array element " + std::to_string(index) + " not supplied by the scene (it has " +
              std::to_string(elements_.size()) + ")");
    }
    // An index in range can still hold null. Whether the element is alive is checked only when
    // show() or hide() is called on the returned handle.
    if (elements_[index] == nullptr) fault("array element " + std::to_string(index) + " is empty");
    return ViewObject(elements_[index]);
}

void TextLabel::setText(std::string_view utf8) {
    if (element_ == nullptr) fault("text element not supplied by the scene");
    if (!element_->alive()) fault("text element no longer in the scene");
    element_->setText(utf8);
}

}  // namespace platform
