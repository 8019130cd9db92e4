/*
 * Passes time for a session in one of two ways, chosen by the type of its clock: a virtual clock
 * runs its due steps one after another without waiting, while any other clock makes the caller
 * wait in a local event loop until a timer ends it.
 */
#include "devtools/wait.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>

#include "standins/virtual_clock.h"

namespace devtools {

void waitSeconds(platform::qt::Session& session, double seconds) {
    // A timer takes an int of milliseconds; NaN and negative waits are no wait.
    constexpr double kLongest = std::numeric_limits<int>::max() / 1000.0;
    seconds = seconds >= 0 ? std::min(seconds, kLongest) : 0.0;
    if (auto* clock = dynamic_cast<standins::VirtualClock*>(&session.clock())) {
        // The end is fixed before any step runs. Each step's switch is performed before the next
        // step, so later steps meet the new scene.
        const double until = clock->now() + seconds;
        while (clock->runNextDue(until)) session.host().performPendingSwitch();
        clock->advanceTo(until);
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(std::lround(seconds * 1000.0)), Qt::PreciseTimer, &loop,
                       &QEventLoop::quit);
    loop.exec();
    session.host().performPendingSwitch();
}

}  // namespace devtools
