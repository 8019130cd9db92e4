#include <gtest/gtest.h>

#include <QPointer>
#include <QtGlobal>
#include <algorithm>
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

// Controls that leave the scene while it stands (a picture viewer's steps, made while it
// is shown) are deleted by the next action, as the event loop would delete them, also
// where the soak closed the viewer with the back key, outside any event.
TEST(Soak, ControlsThatLeaveTheSceneAreDeletedByTheNextAction) {
    auto session = ui_test::makeSession();
    std::vector<QPointer<platform::qt::TapControl>> seen;
    int leftAlive = 0;  // controls out of the scene and not deleted
    const auto report = devtools::soak(*session, 1500, 11, [&](const auto&) {
        QQuickItem* root = session->host().root();
        std::erase_if(seen, [&](const auto& control) {
            if (control.isNull()) return true;
            if (root && root->isAncestorOf(control)) return false;
            ++leftAlive;
            return true;
        });
        for (platform::qt::TapControl* control : session->host().controls())
            if (std::find(seen.begin(), seen.end(), control) == seen.end())
                seen.emplace_back(control);
    });
    EXPECT_TRUE(report.warnings.isEmpty());
    EXPECT_EQ(leftAlive, 0);
}
