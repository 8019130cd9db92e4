#pragma once

#include <QColor>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSize>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/class_registry.h"
#include "platform/clipboard.h"
#include "platform/dispatcher.h"
#include "platform/external_apps.h"
#include "platform/narrator.h"
#include "platform/qt/back_key.h"
#include "platform/qt/idle_collection.h"
#include "platform/qt/input_mode.h"
#include "platform/qt/place_memory.h"
#include "platform/qt/scene_host.h"
#include "platform/qt/scene_navigation.h"
#include "platform/qt/services.h"
#include "platform/qt/window_focus.h"
#include "platform/speaker.h"

namespace platform::qt {

// What the platform needs to know of the system's scenes.
struct SceneDirectory {
    QStringList catalogue;  // canonical names, the start scene first
    QString startScene;
    QString urlPrefix;  // where the scene files are: prefix + name + ".qml"
    // A scene that has no file of its own: what it is built from; nothing for a scene
    // with a file.
    std::function<std::optional<SceneSource>(const QString&)> composed;
    // What the scene of a canonical name is built from: as composed, else its file.
    SceneSource source(const QString& name) const;
    // The system's own way of opening a scene by name (resolution included), and the
    // name under which the tools list it as the controller of a scene link.
    std::function<void(Step, std::string_view)> open;
    QString linkController;
    // The system's own navigation for a session's host (SceneNavigation); none if empty.
    std::function<std::unique_ptr<SceneNavigation>(SceneHost&)> navigation;
    // The window the scenes are shown in.
    QString windowTitle;
    // Its colour, read from the scenes' own theme with the session's engine.
    std::function<QColor(QQmlEngine&)> windowColor;
};

// What a session runs on, which whoever makes it chooses: the clock that timed
// routines wait on, the voice that reads aloud, the visitor's own apps, the clipboard. The app
// gives the platform's own (platformDevices); the tools and tests give stand-ins.
struct Devices {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Speaker> speaker;  // may use the clock: destroyed before it
    std::unique_ptr<ExternalApps> apps;
    std::unique_ptr<Clipboard> clipboard;
};

// The platform's own: Qt's timers, Qt's speech engine (opened at the first reading),
// the system's handlers for "tel:" and "geo:" addresses, the system's clipboard.
Devices platformDevices();

// One window running the guide's scenes: the engine, the clock, the dispatcher, the
// scene host and the window's focus, input mode and back key, wired together and
// handed to the engine's scenes as its Services. Used by the app, the driver, the
// tools and tests.
class Session {
  public:
    Session(const ClassRegistry& registry, SceneDirectory directory, Devices devices,
            QSize size = QSize(360, 640));
    ~Session();

    QQuickWindow& window() { return *window_; }
    SceneEngine& engine() { return *engine_; }
    SceneHost& host() { return *host_; }
    WindowFocus& focus() { return *focus_; }
    InputMode& inputMode() { return *inputMode_; }
    // The window's back key. Where the phone's back key asks to leave the app it says
    // so (BackKeys::leaveRequested); the app then quits, a tool need not.
    BackKeys& backKeys() { return *backKeys_; }
    Dispatcher& dispatcher() { return *dispatcher_; }
    const SceneDirectory& directory() const { return directory_; }
    Clock& clock() { return *devices_.clock; }
    // Reads topics aloud through the session's speaker.
    Narrator& narrator() { return *narrator_; }
    Speaker& speaker() { return *devices_.speaker; }
    // The visitor's own apps (the dialer, the maps app).
    ExternalApps& externalApps() { return *devices_.apps; }
    // Where a Copy control puts its text.
    Clipboard& clipboard() { return *devices_.clipboard; }

    void start();
    // Asks for a scene as an operation would; false when the name matched no scene.
    bool requestOpen(const QString& name);
    // A real pointer press and release at the centre of the control, scrolled into
    // view first; false when the control cannot be brought onto the window.
    bool tap(TapControl* control);
    // A key pressed and released on the window, as from a keyboard.
    void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Renders the window as it stands.
    QImage grab();

    // True while a screen reader (or another assistive client) follows the window;
    // a test may say so instead of the platform.
    bool screenReaderActive() const;
    void overrideScreenReaderActive(std::optional<bool> active) { screenReaderOverride_ = active; }

  private:
    SceneDirectory directory_;
    Devices devices_;
    std::unique_ptr<Narrator> narrator_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<SceneEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<BackKeys> backKeys_;
    std::unique_ptr<InputMode> inputMode_;
    std::unique_ptr<WindowFocus> focus_;
    std::unique_ptr<SceneHost> host_;
    std::unique_ptr<SceneNavigation> navigation_;  // null where the directory makes none
    std::unique_ptr<IdleCollection> idleCollection_;
    PlaceMemory places_;
    std::optional<bool> screenReaderOverride_;
};

}  // namespace platform::qt
