/*
 * Runs one-shot callbacks on Qt timers kept by id; an entry leaves the map when its timer fires or
 * is cancelled.
 */
#include "platform/qt/qt_clock.h"

#include <cmath>
#include <limits>

namespace platform::qt {

TimerId QtClock::schedule(double seconds, std::function<void()> due) {
    const TimerId id = nextId_++;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, id, due = std::move(due)] {
        // The entry goes before due() runs, so cancelling this id from inside it finds nothing;
        // deleteLater() spares the timer while it is still emitting.
        if (auto it = timers_.find(id); it != timers_.end()) {
            it->second->deleteLater();
            timers_.erase(it);
        }
        due();
    });
    timers_[id] = timer;
    timer->start(milliseconds(seconds));
    return id;
}

int QtClock::milliseconds(double seconds) {
    const double ms = std::ceil(seconds * 1000.0);
    if (!(ms > 0)) return 0;  // negative, zero or NaN
    constexpr int kLongest = std::numeric_limits<int>::max();
    // Clamped before the cast, which is undefined beyond int's range.
    return ms >= static_cast<double>(kLongest) ? kLongest : static_cast<int>(ms);
}

void QtClock::cancel(TimerId id) {
    if (auto it = timers_.find(id); it != timers_.end()) {
        it->second->stop();
        it->second->deleteLater();
        timers_.erase(it);
    }
}

}  // namespace platform::qt
