#include "platform/dispatcher.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/view.h"

namespace platform {

namespace {
// The dispatcher whose step is running on this thread, if any.
thread_local Dispatcher* runningDispatcher = nullptr;

// Makes a dispatcher the running one for one step, and restores the one before.
class RunningStep {
  public:
    explicit RunningStep(Dispatcher* dispatcher) : previous_(runningDispatcher) {
        runningDispatcher = dispatcher;
    }
    ~RunningStep() { runningDispatcher = previous_; }
    RunningStep(const RunningStep&) = delete;
    RunningStep& operator=(const RunningStep&) = delete;

  private:
    Dispatcher* previous_;
};
}  // namespace

Dispatcher::Dispatcher(Clock& clock, Diagnostics diagnostics)
    : clock_(clock), diagnostics_(std::move(diagnostics)) {}

Dispatcher::~Dispatcher() = default;

Dispatcher& Dispatcher::current() {
    if (runningDispatcher == nullptr) throw std::logic_error("no step is running on this thread");
    return *runningDispatcher;
}

bool Dispatcher::run(std::string_view what, const std::function<void()>& step) {
    bool completed = false;
    {
        RunningStep running(this);
        const std::string_view outer = std::exchange(step_, what);
        try {
            step();
            completed = true;
        } catch (...) {
            reportFailure(std::current_exception());
        }
        step_ = outer;
    }
    if (requested_ && listener_) listener_();
    return completed;
}

void Dispatcher::reportFailure(std::exception_ptr failure) const {
    const std::string what(step_.empty() ? std::string_view("step") : step_);
    try {
        std::rethrow_exception(std::move(failure));
    } catch (const SceneDataFault& fault) {
        diagnostic(what + ": scene data fault: " + fault.what());
    } catch (const std::exception& error) {
        diagnostic(what + ": " + error.what());
    } catch (...) {
        diagnostic(what + ": unknown failure");
    }
}

void Dispatcher::requestScene(std::string canonicalName) {
    requested_ = std::move(canonicalName);
}

std::optional<std::string> Dispatcher::takeRequestedScene() {
    auto name = std::move(requested_);
    requested_.reset();
    return name;
}

void Dispatcher::diagnostic(std::string_view message) const {
    if (diagnostics_) diagnostics_(message);
}

}  // namespace platform
