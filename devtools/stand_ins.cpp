/*
 * Assembles the simulated devices and lets a session's time pass, by stepping a virtual clock or
 * by waiting in a Qt event loop.
 */
#include "devtools/stand_ins.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>

#include "standins/recorded_apps.h"
#include "standins/recorded_clipboard.h"
#include "standins/silent_speaker.h"
#include "standins/virtual_clock.h"

namespace devtools {

platform::qt::Devices standIns() {
    platform::qt::Devices devices;
    auto clock = std::make_unique<standins::VirtualClock>();
    // The speaker holds on to the clock by reference, so it is made before the next line moves the
    // clock's ownership; the move leaves the clock object where it is.
    devices.speaker = std::make_unique<standins::SilentSpeaker>(*clock);
    devices.clock = std::move(clock);
    devices.apps = std::make_unique<standins::RecordedApps>();
    devices.clipboard = std::make_unique<standins::RecordedClipboard>();
    return devices;
}

void waitSeconds(platform::qt::Session& session, double seconds) {
    // A timer takes an int of milliseconds; NaN and negative waits are no wait.
    constexpr double kLongest = std::numeric_limits<int>::max() / 1000.0;
    seconds = seconds >= 0 ? std::min(seconds, kLongest) : 0.0;
    if (auto* clock = dynamic_cast<standins::VirtualClock*>(&session.clock())) {
        // The end is fixed before a step runs. Each step's switch is performed before the next
        // step, so later steps meet the scene it led to.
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
