#pragma once

#include <cstdint>
#include <functional>

namespace platform {

using TimerId = std::uint64_t;

// Serves the waits of timed routines. Injectable: real timers in the app, a virtual
// clock in tests and the driver. Callbacks run on the UI thread.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual TimerId schedule(double seconds, std::function<void()> due) = 0;
    virtual void cancel(TimerId id) = 0;
};

}  // namespace platform
