#include "platform/qt/idle_collection.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJSEngine>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickWindow>
#include <chrono>

using namespace std::chrono_literals;
using platform::qt::IdleCollection;

namespace {

// An object that only the script engine holds: gone once the engine collects.
QPointer<QObject> garbage(QJSEngine& engine) {
    auto* object = new QObject;
    engine.newQObject(object);  // the engine owns it; nothing refers to it
    return object;
}

// Runs the event loop until `done` or for `span`, sending a mouse move to the window
// every `every` and asking it for a new frame every `paint` (never, where zero), with
// deferred deletes delivered.
template <typename Done>
void run(QQuickWindow& window, std::chrono::milliseconds span, std::chrono::milliseconds every,
         std::chrono::milliseconds paint, Done done) {
    QElapsedTimer elapsed, sinceInput, sincePaint;
    elapsed.start();
    sinceInput.start();
    sincePaint.start();
    while (elapsed.elapsed() < span.count() && !done()) {
        if (every.count() > 0 && sinceInput.elapsed() >= every.count()) {
            QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), QPointF(10, 10), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&window, &move);
            sinceInput.restart();
        }
        if (paint.count() > 0 && sincePaint.elapsed() >= paint.count()) {
            window.update();
            sincePaint.restart();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace

TEST(IdleCollection, CollectsOnlyOnceAShownSceneHasHadAQuietWindow) {
    const struct {
        const char* what;
        bool shown;
        std::chrono::milliseconds input;  // a move this often while waiting; 0: none
        std::chrono::milliseconds paint;  // a new frame this often (a film playing); 0: none
        bool collected;
    } cases[] = {
        {"a scene shown, the window quiet", true, 0ms, 0ms, true},
        {"a scene shown, the visitor moving all the while", true, 20ms, 0ms, false},
        {"a scene shown, the window painting all the while", true, 0ms, 40ms, false},
        {"no scene shown", false, 0ms, 0ms, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QQuickWindow window;
        window.resize(64, 64);
        window.show();
        QJSEngine engine;
        IdleCollection collection(window, engine, 300ms);
        const QPointer<QObject> object = garbage(engine);
        if (c.shown) collection.sceneShown();
        // Where it is not to collect, a second passes first; where it is, up to five.
        const auto gone = [&] { return c.collected && object.isNull(); };
        run(window, c.collected ? 5000ms : 1000ms, c.input, c.paint, gone);
        EXPECT_EQ(object.isNull(), c.collected);
        // Once the input or the frames stop, a shown scene's collection follows.
        if (c.shown && !c.collected) {
            run(window, 5000ms, 0ms, 0ms, [&] { return object.isNull(); });
            EXPECT_TRUE(object.isNull());
        }
        EXPECT_FALSE(collection.pending());
    }
}
