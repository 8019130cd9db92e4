#include "platform/qt/session.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/qt/desktop_services_apps.h"
#include "platform/qt/listen_action.h"
#include "platform/qt/log.h"
#include "platform/qt/qt_clock.h"
#include "platform/qt/qt_speaker.h"
#include "platform/qt/scroll.h"
#include "platform/qt/system_clipboard.h"

Q_LOGGING_CATEGORY(lcPlatform, "platform")

namespace platform::qt {

Devices platformDevices() {
    Devices devices;
    devices.clock = std::make_unique<QtClock>();
    devices.speaker = std::make_unique<QtSpeaker>();
    devices.apps = std::make_unique<DesktopServicesApps>();
    devices.clipboard = std::make_unique<SystemClipboard>();
    return devices;
}

SceneSource SceneDirectory::source(const QString& name) const {
    if (composed) {
        if (auto made = composed(name)) return *made;
    }
    return {QUrl(urlPrefix + name + QStringLiteral(".qml")), {}};
}

Session::Session(const ClassRegistry& registry, SceneDirectory directory, Devices devices,
                 QSize size)
    : directory_(std::move(directory)), devices_(std::move(devices)) {
    narrator_ = std::make_unique<Narrator>(*devices_.speaker);
    dispatcher_ = std::make_unique<Dispatcher>(*devices_.clock, [](std::string_view message) {
        qCWarning(lcPlatform).noquote()
            << QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    });
    engine_ = std::make_unique<SceneEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    window_ = std::make_unique<QQuickWindow>();
    if (directory_.windowColor) window_->setColor(directory_.windowColor(*engine_));
    window_->resize(size);
    window_->setTitle(directory_.windowTitle);
    // The input mode watches the window before the back key takes Escape: filters
    // installed later see events first.
    backKeys_ = std::make_unique<BackKeys>(*window_);
    inputMode_ = std::make_unique<InputMode>(*window_);
    focus_ = std::make_unique<WindowFocus>(*window_);
    host_ = std::make_unique<SceneHost>(
        *engine_, *window_, registry, *dispatcher_,
        [this](const QString& name) { return directory_.source(name); });
    host_->setSceneOpener(directory_.open, directory_.linkController);
    if (directory_.navigation) navigation_ = directory_.navigation(*host_);
    host_->setNavigation(navigation_.get());
    engine_->provide({&registry, dispatcher_.get(), narrator_.get(), devices_.apps.get(),
                      devices_.clipboard.get(), host_.get(), inputMode_.get(), focus_.get(),
                      navigation_.get()});

    idleCollection_ = std::make_unique<IdleCollection>(*window_, *engine_);

    SceneHost* host = host_.get();
    WindowFocus* focus = focus_.get();
    // The system's navigation goes back first, once no picture or panel is open over
    // the scene (the scene's back key closes that).
    backKeys_->setFirst([navigation = navigation_.get(), focus] {
        if (focus->openOverlay() != nullptr) return false;
        return navigation != nullptr && navigation->back();
    });
    QObject::connect(host, &SceneHost::sceneBuilt, host, [this, host, focus] {
        backKeys_->setScene(host->backKey());
        focus->sceneShown(host->root(), places_.sceneBuilt(host->sceneName(), host->root()));
        idleCollection_->sceneShown();
    });
    QObject::connect(focus, &WindowFocus::controlActivated, host,
                     [this](TapControl* control) { places_.noteActivated(control); });
    QObject::connect(host, &SceneHost::sceneLeaving, host, [this, host, focus] {
        places_.sceneLeaving(host->sceneName(), host->root());
        // Leaving a scene ends the reading of its topic.
        narrator_->stopAll();
        backKeys_->setScene(nullptr);
        focus->sceneGone();
    });
    QObject::connect(host, &SceneHost::stepDone, focus, &WindowFocus::moveFocusForOverlay);
    QQuickWindow* window = window_.get();
    QObject::connect(inputMode_.get(), &InputMode::keyboardInUseChanged, host, [window] {
        if (auto* control = qobject_cast<TapControl*>(window->activeFocusItem()))
            control->updateFocusVisible();
    });
    // A screen reader speaks for the control that focus moves to: the guide's own
    // voice makes way for it rather than talk over it.
    QObject::connect(window, &QQuickWindow::activeFocusItemChanged, host, [this, window] {
        if (!screenReaderActive()) return;
        auto* focused = qobject_cast<TapControl*>(window->activeFocusItem());
        auto* reading = focused ? qobject_cast<ListenAction*>(focused->action()) : nullptr;
        if (reading && (reading->speaking() || reading->starting())) return;
        narrator_->stopAll();
    });
    // A phone that puts the guide in the background silences it.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, host_.get(),
                     [this](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden)
                             narrator_->stopAll();
                     });
}

bool Session::screenReaderActive() const {
    return screenReaderOverride_ ? *screenReaderOverride_ : QAccessible::isActive();
}

Session::~Session() {
    // The window goes first, while the scene still stands: it frees the scene graph of
    // every item it shows, on whichever render loop draws it. Items deleted before it
    // would leave their nodes to a next frame, which teardown would have to force, and
    // forcing one races a threaded render loop. The host then deletes the scene.
    window_.reset();
    host_.reset();
    // What the scenes let go of (a panel's sheet made while it showed) is deleted
    // while its engine stands: left to the application's end, it would lay out its
    // texts again after the fonts are gone.
    // (Deleting what a Repeater made defers the deletion of what one inside it made.)
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    engine_.reset();
}

void Session::start() {
    host_->open(directory_.startScene);
}

bool Session::requestOpen(const QString& name) {
    const std::string utf8 = name.toStdString();
    dispatcher_->run("open", [&](Step step) { directory_.open(step, utf8); });
    const bool requested = dispatcher_->sceneRequested();
    host_->performPendingSwitch();
    return requested;
}

bool Session::tap(TapControl* control) {
    host_->settle();
    scrollIntoView(control);
    const QPointF local(control->width() / 2.0, control->height() / 2.0);
    const QPointF scene = control->mapToScene(local);
    if (!QRectF(QPointF(0, 0), window_->size()).contains(scene)) return false;
    const QPointF global = window_->mapToGlobal(scene);
    QMouseEvent press(QEvent::MouseButtonPress, scene, scene, global, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window_.get(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, scene, scene, global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window_.get(), &release);
    host_->performPendingSwitch();
    return true;
}

void Session::pressKey(int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(window_.get(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(window_.get(), &release);
    host_->performPendingSwitch();
}

QImage Session::grab() {
    host_->settle();
    return window_->grabWindow();
}

}  // namespace platform::qt
