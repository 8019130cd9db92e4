#pragma once

#include <QObject>
#include <QQmlEngine>

#include "platform/class_registry.h"
#include "platform/clipboard.h"
#include "platform/dispatcher.h"
#include "platform/external_apps.h"
#include "platform/narrator.h"

namespace platform::qt {

class InputMode;
class SceneHost;
class SceneNavigation;
class WindowFocus;

// What the scenes of one engine are handed: the controller classes they may name, the
// dispatcher, the narrator, the visitor's own apps, the clipboard, the window's scene
// host, input mode and focus, and the system's own navigation. A bare engine (the
// benchmark's) is given the classes alone.
struct Services {
    const ClassRegistry* classes = nullptr;
    Dispatcher* dispatcher = nullptr;
    Narrator* narrator = nullptr;
    ExternalApps* apps = nullptr;
    Clipboard* clipboard = nullptr;
    SceneHost* host = nullptr;
    InputMode* input = nullptr;
    WindowFocus* focus = nullptr;
    SceneNavigation* navigation = nullptr;  // the system's own, for its scene types
};

// A QML engine that carries the services of the scenes it builds, given once by whoever
// made it. Each scene object of the platform's types takes them from the engine that
// creates it, as it is created (QQmlParserStatus::classBegin).
class SceneEngine : public QQmlEngine {
    Q_OBJECT

  public:
    using QQmlEngine::QQmlEngine;

    // Gives the services; a second call is a logic error.
    void provide(const Services& services);
    const Services& services() const { return services_; }

    // The services of the engine creating `sceneObject`; null outside a SceneEngine.
    static const Services* servicesFor(const QObject* sceneObject);

  private:
    Services services_;
    bool provided_ = false;
};

}  // namespace platform::qt
