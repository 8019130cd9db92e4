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

}  // namespace ui_test
