#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/class_registry.h"
#include "platform/dispatcher.h"
#include "platform/qt/back_key.h"
#include "platform/qt/item_element.h"
#include "platform/qt/scene_controller.h"
#include "platform/qt/scene_navigation.h"
#include "platform/qt/tap_control.h"

namespace platform::qt {

class SceneEngine;

// One controller of the running scene: what the scene data declared, the class it
// named, the instance, and what each field was given (in the class's field order).
struct BoundController {
    QPointer<SceneController> declaration;
    const ClassInfo* cls = nullptr;  // null where the class is unknown
    std::unique_ptr<Controller> instance;
    std::vector<std::optional<FieldValue>> fields;  // nothing where the field is unbound
};

// What a scene is built from: its QML component, and the values its required
// properties are given (none for a scene file of its own).
struct SceneSource {
    QUrl url;
    QVariantMap properties;
};

// Hosts one scene at a time in a window. Builds a scene from its QML, creates and
// binds its controllers, runs their scene-start hooks, calls their operations, and
// performs the scene switches that the system asks for once the asking step has
// returned. (The window's focus and modality, its input mode and its back key are
// units of their own: WindowFocus, InputMode, BackKeys.)
class SceneHost : public QObject {
    Q_OBJECT

  public:
    SceneHost(SceneEngine& engine, QQuickWindow& window, const ClassRegistry& registry,
              Dispatcher& dispatcher, std::function<SceneSource(const QString&)> sources);
    ~SceneHost() override;

    // Discards the running scene and builds the catalogue scene of that canonical name.
    bool open(const QString& canonicalName);
    // The same for a scene-data file on disk, named after the file.
    bool load(const QString& path);
    // Performs the switch that a step asked for, if any. Safe only when no item of
    // the running scene is on the stack (the host itself posts it that way).
    void performPendingSwitch();

    // The system's own way of opening a scene by name, for scene links, and the name
    // under which the tools list it as the links' controller.
    void setSceneOpener(std::function<void(Step, std::string_view)> open, QString controller) {
        opener_ = std::move(open);
        linkController_ = std::move(controller);
    }
    const QString& linkController() const { return linkController_; }
    // Asks for a scene by name through the dispatcher, as a scene link does.
    void openLink(const QString& scene);

    // The system's own navigation, told once each scene is ready; none by default.
    void setNavigation(SceneNavigation* navigation) { navigation_ = navigation; }

    // Calls an operation of one of the running scene's controllers through the dispatcher.
    void invoke(SceneController* declaration, const QString& operation);
    bool invoke(const QString& className, const QString& operation);

    QString sceneName() const { return name_; }
    bool hasScene() const { return root_ != nullptr; }
    int builds() const { return builds_; }
    QQuickItem* root() const { return root_; }
    // What the catalogue scene of that canonical name is built from.
    SceneSource sourceOf(const QString& canonicalName) const { return sources_(canonicalName); }
    const std::vector<BoundController>& controllers() const { return controllers_; }
    // The running scene's controller that a declaration made; null for none.
    const BoundController* controllerOf(const SceneController* declaration) const;
    // The bound controls of the running scene, in tree order.
    std::vector<TapControl*> controls() const { return TapControl::under(root_); }
    // The running scene's back key, if it declares one.
    BackKey* backKey() const { return backKey_; }
    // What was wrong with the running scene's declarations when it was built.
    const QStringList& bindingProblems() const { return problems_; }
    QString lastError() const { return lastError_; }

    // Lays out the scene (polish) so that geometry is final, without rendering.
    void settle();

  signals:
    // A scene was built, bound and started.
    void sceneBuilt();
    // The running scene is about to be destroyed.
    void sceneLeaving();
    // A step of the running scene (an operation, a link) is over.
    void stepDone();

  private:
    bool build(const SceneSource& source, const QString& name);
    void destroyScene();
    void bindController(BoundController& bound);
    // Where in the scene a field's value stands, as a problem names it.
    using Where = std::function<QString()>;
    std::optional<FieldValue> fieldValue(const FieldInfo& field, const QJSValue& value,
                                         const Where& where);
    Element* elementFor(const QJSValue& value, bool wantText, const Where& where);
    // What the scene's own declarations get wrong beyond its controllers' fields: a
    // required object it is not given, a picture of a topic its class does not have.
    void checkDeclarations();
    void fitRoot();

    SceneEngine& engine_;
    QQuickWindow& window_;
    const ClassRegistry& registry_;
    Dispatcher& dispatcher_;
    std::function<SceneSource(const QString&)> sources_;

    QString name_;
    QQuickItem* root_ = nullptr;
    std::vector<BoundController> controllers_;
    std::vector<std::unique_ptr<ItemElement>> elements_;
    QStringList problems_;
    QPointer<BackKey> backKey_;
    std::function<void(Step, std::string_view)> opener_;
    QString linkController_;
    QString lastError_;
    int builds_ = 0;
    bool switchPosted_ = false;
    SceneNavigation* navigation_ = nullptr;
};

}  // namespace platform::qt
