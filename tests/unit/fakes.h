#pragma once

#include <string>
#include <vector>

#include "classes/guide_classes.h"
#include "platform/class_registry.h"
#include "platform/dispatcher.h"
#include "platform/element.h"
#include "standins/virtual_clock.h"

namespace testing_support {

// A scene element with its own active flag and, for text, its text.
class FakeElement : public platform::TextElement {
  public:
    explicit FakeElement(bool active = true) : active_(active) {}
    void setActive(bool active) override { active_ = active; }
    bool active() const override { return active_; }
    bool shown() const override { return active_; }
    bool alive() const override { return true; }
    void setText(std::string_view utf8) override { text_ = utf8; }
    std::string text() const override { return text_; }

  private:
    bool active_;
    std::string text_;
};

// Every controller class of the system, as the guide registers them.
inline const platform::ClassRegistry& systemClasses() {
    return guideClasses();
}

// A dispatcher on a virtual clock that keeps its diagnostics.
struct Harness {
    standins::VirtualClock clock;
    std::vector<std::string> diagnostics;
    platform::Dispatcher dispatcher{clock,
                                    [this](std::string_view m) { diagnostics.emplace_back(m); }};
};

// Binds each named field to the given elements, in the class's own field order.
inline std::unique_ptr<platform::Controller> makeController(
    const platform::ClassInfo& cls,
    const std::vector<std::pair<std::string, std::vector<platform::Element*>>>& fields) {
    auto instance = cls.create();
    for (const auto& field : cls.fields) {
        for (const auto& [name, elements] : fields) {
            if (name == field.name) field.bind(*instance, platform::FieldValue{elements});
        }
    }
    return instance;
}

}  // namespace testing_support
