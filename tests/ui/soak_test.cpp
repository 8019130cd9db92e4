#include <gtest/gtest.h>

#include <QtGlobal>
#include <atomic>
#include <thread>
#include <vector>

#include "devtools/soak.h"
#include "test_support.h"

// The soak's report collects the warnings of every thread that logs while it runs,
// as GStreamer's threads do, each one whole.
TEST(Soak, RecordsWarningsFromOtherThreads) {
    auto session = ui_test::makeSession();
    // Under the soak's own handler, so that the flood stays off the test's output.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    std::atomic<bool> stop = false;
    std::atomic<int> logged = 0;
    std::vector<std::thread> loggers;
    for (int t = 0; t < 4; ++t) {
        loggers.emplace_back([&] {
            while (!stop) {
                qWarning("from another thread");
                ++logged;
            }
        });
    }
    while (logged < 100) std::this_thread::yield();
    const devtools::SoakReport report = devtools::soak(*session, 300, 1);
    stop = true;
    for (auto& logger : loggers) logger.join();
    qInstallMessageHandler(previous);

    EXPECT_EQ(report.actions, 300);
    ASSERT_FALSE(report.warnings.isEmpty());
    for (const QString& warning : report.warnings)
        ASSERT_EQ(warning.toStdString(), "default: from another thread");
}
