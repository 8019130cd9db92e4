/*
 * Ties a coroutine's frame to its timer: each wait keeps the clock's id in the promise, and
 * reset() cancels that id before it destroys the frame, since the timer's callback holds the bare
 * handle.
 */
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
    if (promise.pendingWait != 0) promise.dispatcher->clock().cancel(promise.pendingWait);
    handle_.destroy();
    handle_ = {};
}

void Routine::promise_type::unhandled_exception() noexcept {
    pendingWait = 0;
    dispatcher->reportFailure(std::current_exception());
}

void WaitSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> handle) {
    auto& promise = handle.promise();
    Dispatcher& dispatcher = *promise.dispatcher;
    promise.pendingWait = dispatcher.clock().schedule(seconds, [handle, &dispatcher] {
        // Cleared before resuming, because the routine may store a new id at its next wait.
        handle.promise().pendingWait = 0;
        dispatcher.run("timed step", [handle] { handle.resume(); });
    });
}

}  // namespace platform
