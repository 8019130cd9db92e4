/*
 * Keeps waits in a map sorted by due time, then id, so the first entry is the next to run.
 */
#include "standins/virtual_clock.h"

#include <algorithm>

namespace standins {

platform::TimerId VirtualClock::schedule(double seconds, std::function<void()> due) {
    const platform::TimerId id = nextId_++;
    pending_.emplace(Key{now_ + std::max(0.0, seconds), id}, std::move(due));
    return id;
}

void VirtualClock::cancel(platform::TimerId id) {
    std::erase_if(pending_, [id](const auto& entry) { return entry.first.second == id; });
}

bool VirtualClock::runNextDue(double until) {
    if (pending_.empty() || pending_.begin()->first.first > until) return false;
    // Taken out before it runs, so the callback can schedule or cancel waits freely.
    auto node = pending_.extract(pending_.begin());
    now_ = std::max(now_, node.key().first);
    node.mapped()();
    return true;
}

void VirtualClock::advanceTo(double time) {
    // An earlier time leaves the clock alone.
    now_ = std::max(now_, time);
}

}  // namespace standins
