/*
 * Runs the script engine's garbage collection once after each quiet spell that follows a shown
 * scene. sceneShown() starts a single-shot timer, and input or a new frame starts it afresh while
 * it runs. With 1000 ms of quiet, a key press at 900 ms puts the collection off to 1900 ms.
 */
#include "platform/qt/idle_collection.h"

#include <QEvent>
#include <QJSEngine>
#include <QQuickWindow>

namespace platform::qt {

IdleCollection::IdleCollection(QQuickWindow& window, QJSEngine& engine,
                               std::chrono::milliseconds quiet)
    : window_(window), engine_(engine) {
    timer_.setSingleShot(true);
    timer_.setInterval(quiet);
    connect(&timer_, &QTimer::timeout, this, [this] { engine_.collectGarbage(); });
    window_.installEventFilter(this);
    // Emitted on the render thread where Qt renders on one: queued to this thread.
    connect(&window_, &QQuickWindow::frameSwapped, this, [this] {
        // Frames only prolong a wait that is running; after the collection, none begins until the
        // next sceneShown().
        if (timer_.isActive()) timer_.start();
    });
}

void IdleCollection::sceneShown() {
    timer_.start();
}

bool IdleCollection::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && timer_.isActive()) {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::Wheel:
                timer_.start();
                break;
            default:
                break;
        }
    }
    // Input is only observed here, and goes on to the window as usual.
    return QObject::eventFilter(watched, event);
}

}  // namespace platform::qt
