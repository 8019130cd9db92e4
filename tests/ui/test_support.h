#pragma once

#include <QString>
#include <memory>

#include "platform/class_registry.h"
#include "platform/qt/session.h"

namespace ui_test {

// A controller for fixtures: walks an array of three and marks its scene start.
class ArrayWalker : public platform::Controller {
  public:
    platform::ViewObjectArray items;
    platform::ViewObject marker;
    void showAll() {
        for (std::size_t i = 0; i < 3; ++i) items[i].show();
    }
    void start() { marker.hide(); }
};

// The guide's classes and the fixtures' own.
const platform::ClassRegistry& testClasses();

// A session on the guide's scenes with a virtual clock.
std::unique_ptr<platform::qt::Session> makeSession();

QString fixture(const char* name);

// The running scene's first control for `operation` ("open" for a scene link), or null.
// With `shownOnly`, the first that is shown.
platform::qt::TapControl* control(platform::qt::Session& s, const QString& operation,
                                  bool shownOnly = false);

}  // namespace ui_test
