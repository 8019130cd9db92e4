/*
 * Runs each step inside a catch-all, turns what it throws into a diagnostic under the step's name,
 * and holds at most one requested scene, the latest asked for. A Step only passes its calls back
 * to its dispatcher. The listener hears of a request after the step, and takeRequestedScene()
 * hands the name over.
 */
#include "platform/dispatcher.h"

#include <exception>
#include <utility>

#include "platform/view.h"

namespace platform {

Dispatcher::Dispatcher(Clock& clock, Diagnostics diagnostics)
    : clock_(clock), diagnostics_(std::move(diagnostics)) {}

Dispatcher::~Dispatcher() = default;

bool Dispatcher::run(std::string_view what, const std::function<void(Step)>& step) {
    bool completed = false;
    // Steps may nest, so the outer name is kept and put back for its later diagnostics.
    const std::string_view outer = std::exchange(step_, what);
    try {
        step(Step(*this));
        completed = true;
    } catch (...) {
        reportFailure(std::current_exception());
    }
    step_ = outer;
    // Reached after a fault too, so a scene asked for before the throw is still announced.
    if (requested_ && listener_) listener_();
    return completed;
}

bool Dispatcher::run(std::string_view what, const std::function<void()>& step) {
    return run(what, [&step](Step) { step(); });
}

void Step::requestScene(std::string canonicalName) const {
    dispatcher_->requestScene(std::move(canonicalName));
}

void Step::diagnostic(std::string_view message) const {
    dispatcher_->diagnostic(message);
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
    // A moved-from optional still holds a value, so without this sceneRequested() would stay true.
    requested_.reset();
    return name;
}

void Dispatcher::diagnostic(std::string_view message) const {
    if (diagnostics_) diagnostics_(message);
}

}  // namespace platform
