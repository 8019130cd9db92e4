#pragma once

#include <QObject>
#include <QTimer>
#include <map>

#include "platform/clock.h"

namespace platform::qt {

// Real waits on Qt timers of the UI thread.
class QtClock : public QObject, public Clock {
  public:
    TimerId schedule(double seconds, std::function<void()> due) override;
    void cancel(TimerId id) override;

    // A wait as a Qt timer's interval: whole milliseconds, rounded up, within an int
    // (about 24 days); a negative or NaN wait is none.
    static int milliseconds(double seconds);

  private:
    TimerId nextId_ = 1;
    std::map<TimerId, QTimer*> timers_;
};

}  // namespace platform::qt
