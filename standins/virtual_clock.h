#pragma once

#include <map>
#include <utility>

#include "platform/clock.h"

namespace standins {

// A clock that moves only when told to: waits fall due in order of their time,
// and of their scheduling where two fall due together.
class VirtualClock : public platform::Clock {
  public:
    platform::TimerId schedule(double seconds, std::function<void()> due) override;
    void cancel(platform::TimerId id) override;

    double now() const { return now_; }
    // Runs the earliest wait due no later than `until`, moving the clock to its time.
    // Returns false, and leaves the clock, when none is due by then.
    bool runNextDue(double until);
    void advanceTo(double time);
    bool idle() const { return pending_.empty(); }

  private:
    using Key = std::pair<double, platform::TimerId>;
    double now_ = 0.0;
    platform::TimerId nextId_ = 1;
    std::map<Key, std::function<void()>> pending_;
};

}  // namespace standins
