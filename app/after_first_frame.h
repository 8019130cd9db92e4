#pragma once

#include <QObject>
#include <QQuickWindow>
#include <utility>

namespace app {

// Runs `work` once, on the window's thread, once `window`'s first frame is on the screen:
// what the first frame need not wait for.
template <typename Work>
void afterFirstFrame(QQuickWindow& window, Work work) {
    // Told from the render thread where Qt renders on one, so queued; `once` ends the
    // connection, and `done` the frames swapped before the first call ran.
    auto* once = new QObject(&window);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, once,
        [once, work = std::move(work), done = false]() mutable {
            if (done) return;
            done = true;
            work();
            once->deleteLater();
        },
        Qt::QueuedConnection);
}

}  // namespace app
