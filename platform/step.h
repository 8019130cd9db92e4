#pragma once

#include <string>
#include <string_view>

namespace platform {

class Dispatcher;

// What the dispatcher hands each step of the system it runs (an operation, a
// scene-start hook, a timed step): the means to ask for a scene and to report. It
// stands for the dispatcher, so a copy that a timed routine keeps serves each step the
// routine is resumed in.
class Step {
  public:
    explicit Step(Dispatcher& dispatcher) : dispatcher_(&dispatcher) {}

    Dispatcher& dispatcher() const { return *dispatcher_; }
    // Asks for the scene of that canonical name, switched to once the step has returned.
    void requestScene(std::string canonicalName) const;
    void diagnostic(std::string_view message) const;

  private:
    Dispatcher* dispatcher_;
};

}  // namespace platform
