#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "platform/clock.h"
#include "platform/step.h"

namespace platform {

class Dispatcher;

// A timed routine: a coroutine that hands the platform waits with
// `co_await wait_seconds(s)` and is resumed on the UI thread, through the
// dispatcher, when each is over. It takes the Step it is started in (a member of a
// controller: `Routine loadingMain(Step step)`), whose dispatcher serves its waits
// and hears of its faults; the routine asks for scenes through that step too. It
// belongs to the controller that holds it: destroying the Routine cancels its
// pending wait, so it is never resumed after.
class Routine {
  public:
    struct promise_type {
        Dispatcher* dispatcher;
        TimerId pendingWait = 0;

        // A member routine: the controller, then the step, then any arguments of its own.
        template <class Self, class... Rest>
        promise_type(Self&, Step step, Rest&&...) : dispatcher(&step.dispatcher()) {}
        template <class... Rest>
        explicit promise_type(Step step, Rest&&...) : dispatcher(&step.dispatcher()) {}

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // A fault in the routine ends it there and is reported by the dispatcher of the
        // step it ran in (the hook that started it, or the timed step that resumed it);
        // that step goes on. Nothing is thrown through the coroutine's frame.
        void unhandled_exception() noexcept;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool waiting() const { return handle_ && handle_.promise().pendingWait != 0; }
    bool finished() const { return handle_ && handle_.done(); }

  private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    void reset();
    std::coroutine_handle<promise_type> handle_;
};

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> handle);
    void await_resume() const noexcept {}
};

inline WaitSeconds wait_seconds(double seconds) {
    return WaitSeconds{seconds};
}

}  // namespace platform
