#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

class QJSEngine;
class QQuickWindow;

namespace platform::qt {

// Collects the script engine's garbage while the visitor reads: once a scene has been
// shown and the window has had neither input nor a new frame for `quiet` (a film
// playing, a flick running out or a panel opening is not a pause). Left to itself the engine
// collects when its heap has grown to twice what the last collection kept, which falls in whichever
// scene switch or flick gets there; collected while the window is quiet, the next switches start on
// a heap that holds only what is live.
class IdleCollection : public QObject {
    Q_OBJECT

  public:
    IdleCollection(QQuickWindow& window, QJSEngine& engine,
                   std::chrono::milliseconds quiet = std::chrono::milliseconds(1000));

    // A scene has been shown: collect once the window is quiet.
    void sceneShown();
    bool pending() const { return timer_.isActive(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QQuickWindow& window_;
    QJSEngine& engine_;
    QTimer timer_;
};

}  // namespace platform::qt
