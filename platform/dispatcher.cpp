#include "platform/dispatcher.h"

#include <exception>
#include <stdexcept>

#include "platform/view.h"

namespace platform {

namespace {
Dispatcher* currentDispatcher = nullptr;
}

Dispatcher::Dispatcher(Clock& clock, Diagnostics diagnostics)
    : clock_(clock), diagnostics_(std::move(diagnostics)), previous_(currentDispatcher) {
    currentDispatcher = this;
}

Dispatcher::~Dispatcher() {
    currentDispatcher = previous_;
}

Dispatcher& Dispatcher::current() {
    if (currentDispatcher == nullptr) throw std::logic_error("no dispatcher on this thread");
    return *currentDispatcher;
}

bool Dispatcher::run(std::string_view what, const std::function<void()>& step) {
    bool completed = false;
    try {
        step();
        completed = true;
    } catch (const SceneDataFault& fault) {
        diagnostic(std::string(what) + ": scene data fault: " + fault.what());
    } catch (const std::exception& error) {
        diagnostic(std::string(what) + ": " + error.what());
    } catch (...) {
        diagnostic(std::string(what) + ": unknown failure");
    }
    if (requested_ && listener_) listener_();
    return completed;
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
