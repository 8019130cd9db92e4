#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/step.h"

namespace platform {

// The one place where the system's operations, scene-start hooks and timed steps are
// called. A scene-data fault ends the step there; everything it did before stays.
// No exception leaves run(). A scene switch that a step asks for is only recorded:
// the host performs it once the step has returned.
class Dispatcher {
  public:
    using Diagnostics = std::function<void(std::string_view)>;

    Dispatcher(Clock& clock, Diagnostics diagnostics);
    ~Dispatcher();
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    Clock& clock() { return clock_; }

    // Runs one step, handing it its Step. Returns false when the step ended on a fault.
    bool run(std::string_view what, const std::function<void(Step)>& step);
    // The same for a step that asks for nothing.
    bool run(std::string_view what, const std::function<void()>& step);

    void requestScene(std::string canonicalName);
    std::optional<std::string> takeRequestedScene();
    bool sceneRequested() const { return requested_.has_value(); }
    // Told whenever a step has asked for a scene, after the step has returned.
    void onSceneRequested(std::function<void()> listener) { listener_ = std::move(listener); }

    void diagnostic(std::string_view message) const;
    // Reports a failure of the running step (or of a routine inside it) as run() does.
    void reportFailure(std::exception_ptr failure) const;

  private:
    Clock& clock_;
    Diagnostics diagnostics_;
    std::optional<std::string> requested_;
    std::function<void()> listener_;
    std::string_view step_;  // what the running step is, for its diagnostics
};

}  // namespace platform
