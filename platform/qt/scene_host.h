#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/class_registry.h"
#include "platform/contacts.h"
#include "platform/dispatcher.h"
#include "platform/narrator.h"
#include "platform/qt/item_element.h"
#include "platform/qt/qml_types.h"

namespace platform::qt {

// One controller of the running scene: what the scene data declared, the class it
// named, the instance, and what each field was given (in the class's field order).
struct BoundController {
    QPointer<SceneController> declaration;
    const ClassInfo* cls = nullptr;  // null where the class is unknown
    std::unique_ptr<Controller> instance;
    std::vector<std::optional<FieldValue>> fields;  // nothing where the field is unbound
};

// Hosts one scene at a time in a window. Builds a scene from its QML, creates and
// binds its controllers, runs their scene-start hooks, and performs the scene
// switches that the system asks for once the asking step has returned.
class SceneHost : public QObject {
    Q_OBJECT

  public:
    SceneHost(QQmlEngine& engine, QQuickWindow& window, const ClassRegistry& registry,
              Dispatcher& dispatcher, QString sceneUrlPrefix);
    ~SceneHost() override;

    // The host of the engine that made a scene object; null for none.
    static SceneHost* of(const QObject* sceneObject);

    // Discards the running scene and builds the catalogue scene of that canonical name.
    bool open(const QString& canonicalName);
    // The same for a scene-data file on disk, named after the file.
    bool load(const QString& path);
    // Performs the switch that a step asked for, if any. Safe only when no item of
    // the running scene is on the stack (the host itself posts it that way).
    void performPendingSwitch();

    // The system's own way of opening a scene by name, for scene links.
    void setSceneOpener(std::function<void(Step, std::string_view)> open) {
        opener_ = std::move(open);
    }
    // Asks for a scene by name through the dispatcher, as a scene link does.
    void openLink(const QString& scene);
    // The back key: taps the scene's first shown back target. False when the scene
    // has none shown and asks to leave the app.
    bool back();

    // Calls an operation of one of the running scene's controllers through the dispatcher.
    void invoke(SceneController* declaration, const QString& operation);
    bool invoke(const QString& className, const QString& operation);

    QString sceneName() const { return name_; }
    bool hasScene() const { return root_ != nullptr; }
    int builds() const { return builds_; }
    QQuickItem* root() const { return root_; }
    QUrl sceneUrl(const QString& canonicalName) const;
    const std::vector<BoundController>& controllers() const { return controllers_; }
    // The running scene's controller that a declaration made; null for none.
    const BoundController* controllerOf(const SceneController* declaration) const;
    // The bound controls of the running scene, in tree order.
    std::vector<TapControl*> controls() const;
    // What was wrong with the running scene's declarations when it was built.
    const QStringList& bindingProblems() const { return problems_; }
    QString lastError() const { return lastError_; }

    // Lays out the scene (polish) so that geometry is final, without rendering.
    void settle();

    // True from a key press until the next press of a pointer: controls then mark
    // their focus.
    bool keyboardInUse() const { return keyboardInUse_; }
    // A control took focus: brought into view where the keyboard moved it there.
    void noteFocus(TapControl* control, Qt::FocusReason reason);
    // An overlay was shown or hidden: makes what it covers inert, or live again, and
    // moves focus into it or back.
    void overlayChanged();
    // The overlay that holds the scene now, if any: the last shown one in tree order.
    Overlay* openOverlay() const;

    // The guide's narrator, which the scenes' listen controls read through; it
    // outlives the host's scenes.
    void setNarrator(Narrator* narrator) { narrator_ = narrator; }
    Narrator* narrator() const { return narrator_; }
    // The visitor's own apps that controls hand numbers and places to.
    void setExternalApps(ExternalApps* apps) { externalApps_ = apps; }
    ExternalApps* externalApps() const { return externalApps_; }
    // True while a screen reader (or another assistive client) follows the window;
    // a test may say so instead of the platform.
    bool screenReaderActive() const;
    void overrideScreenReaderActive(std::optional<bool> active) { screenReaderOverride_ = active; }

  signals:
    void sceneBuilt();

  private:
    bool build(const QUrl& url, const QString& name);
    void destroyScene();
    void bindController(BoundController& bound);
    std::optional<FieldValue> fieldValue(const FieldInfo& field, const QJSValue& value,
                                         const QString& where);
    Element* elementFor(QObject* object, bool wantText, const QString& where);
    void fitRoot();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void setKeyboardInUse(bool inUse);
    void applyModality();
    void moveFocusForOverlay();
    void focusFirstControl(QQuickItem* within);
    void announceScene();
    void focusMoved();

    QQmlEngine& engine_;
    QQuickWindow& window_;
    const ClassRegistry& registry_;
    Dispatcher& dispatcher_;
    QString urlPrefix_;

    QString name_;
    QQuickItem* root_ = nullptr;
    std::vector<BoundController> controllers_;
    std::vector<std::unique_ptr<ItemElement>> elements_;
    QStringList problems_;
    QPointer<BackKey> backKey_;
    std::function<void(Step, std::string_view)> opener_;
    QString lastError_;
    int builds_ = 0;
    bool switchPosted_ = false;
    bool keyboardInUse_ = false;
    bool focusPending_ = false;
    QString windowTitle_;                      // the app's, for scenes without a title
    QPointer<Overlay> overlay_;                // the open overlay, as last applied
    QPointer<QQuickItem> focusBeforeOverlay_;  // where focus goes back when it closes
    std::vector<QPointer<QQuickItem>> hiddenFromReaders_;
    Narrator* narrator_ = nullptr;
    ExternalApps* externalApps_ = nullptr;
    std::optional<bool> screenReaderOverride_;
};

}  // namespace platform::qt
