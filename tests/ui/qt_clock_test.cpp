/*
 * Checks how a wait in seconds becomes a timer interval in whole milliseconds, first through the
 * conversion alone, then with a long and a short wait scheduled on one live clock.
 */
#include "platform/qt/qt_clock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cmath>
#include <limits>

using platform::qt::QtClock;

TEST(QtClock, AWaitBecomesATimerIntervalWithinAnInt) {
    constexpr int kLongest = std::numeric_limits<int>::max();
    const struct {
        double seconds;
        int milliseconds;
    } cases[] = {
        {7.0, 7000},
        {0.0001, 1},  // rounded up: never early
        {0.0, 0},
        {-3.0, 0},
        {std::nan(""), 0},
        {2147483.647, kLongest},
        {1e12, kLongest},  // a routine's long wait, which a plain cast would wrap
        {std::numeric_limits<double>::infinity(), kLongest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(QtClock::milliseconds(c.seconds), c.milliseconds);
    }
}

TEST(QtClock, AVeryLongWaitIsNotDueAtOnce) {
    QtClock clock;
    bool longDue = false;
    bool shortDue = false;
    // 1e12 seconds are 1e15 milliseconds, far past the int limit of 2147483647.
    clock.schedule(1e12, [&] { longDue = true; });
    clock.schedule(0.01, [&] { shortDue = true; });
    // The 5 second limit makes a short wait that never fires fail the test instead of hanging it.
    QElapsedTimer elapsed;
    elapsed.start();
    while (!shortDue && elapsed.elapsed() < 5000) QCoreApplication::processEvents();
    EXPECT_TRUE(shortDue);
    EXPECT_FALSE(longDue);
}
