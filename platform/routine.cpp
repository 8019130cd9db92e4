#include "platform/routine.h"

#include "platform/dispatcher.h"

namespace platform {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        reset();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

void Routine::reset() {
    if (!handle_) return;
    auto& promise = handle_.promise();
    if (promise.pendingWait != 0 && promise.dispatcher != nullptr) {
        promise.dispatcher->clock().cancel(promise.pendingWait);
    }
    handle_.destroy();
    handle_ = {};
}

void Routine::promise_type::unhandled_exception() noexcept {
    pendingWait = 0;
    try {
        Dispatcher::current().reportFailure(std::current_exception());
    } catch (...) {
        // No step is running: the routine was started outside the dispatcher, and
        // there is nobody to tell.
    }
}

void WaitSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> handle) {
    Dispatcher& dispatcher = Dispatcher::current();
    auto& promise = handle.promise();
    promise.dispatcher = &dispatcher;
    promise.pendingWait = dispatcher.clock().schedule(seconds, [handle, &dispatcher] {
        handle.promise().pendingWait = 0;
        dispatcher.run("timed step", [handle] { handle.resume(); });
    });
}

}  // namespace platform
