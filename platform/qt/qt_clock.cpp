#include "platform/qt/qt_clock.h"

#include <cmath>

namespace platform::qt {

TimerId QtClock::schedule(double seconds, std::function<void()> due) {
    const TimerId id = nextId_++;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, id, due = std::move(due)] {
        if (auto it = timers_.find(id); it != timers_.end()) {
            it->second->deleteLater();
            timers_.erase(it);
        }
        due();
    });
    timers_[id] = timer;
    timer->start(static_cast<int>(std::ceil(std::max(0.0, seconds) * 1000.0)));
    return id;
}

void QtClock::cancel(TimerId id) {
    if (auto it = timers_.find(id); it != timers_.end()) {
        it->second->stop();
        it->second->deleteLater();
        timers_.erase(it);
    }
}

}  // namespace platform::qt
