/*
 * Builds a scene from QML, runs it and tears it down again. build() creates the item tree, finds
 * the controller declarations in it, creates an instance of each known class and binds its fields
 * to elements that wrap the items, then runs the start hooks and announces the scene. Later calls
 * reach the controllers as dispatcher steps. What a declaration gets wrong is gathered in
 * problems_ and logged, and the scene still runs; only a failure to create its root item makes
 * build() fail once the component has loaded.
 */
#include "platform/qt/scene_host.h"

#include <QFileInfo>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlListReference>
#include <utility>

#include "platform/qt/back_key.h"
#include "platform/qt/log.h"
#include "platform/qt/scroll.h"
#include "platform/qt/services.h"

namespace platform::qt {

namespace {

// A value a scene binds, as a problem names it.
QString describe(const QJSValue& value) {
    // Reached only for an element of a list: fieldValue() has already turned away a field that is
    // itself null or undefined.
    if (value.isUndefined() || value.isNull()) return QStringLiteral("nothing");
    if (value.isString()) return QStringLiteral("the string \"%1\"").arg(value.toString());
    if (value.isNumber()) return QStringLiteral("the number %1").arg(value.toString());
    if (value.isBool()) return QStringLiteral("the value %1").arg(value.toString());
    if (QObject* object = value.toQObject())
        return QStringLiteral("a %1").arg(QString::fromLatin1(object->metaObject()->className()));
    if (value.isArray()) return QStringLiteral("a list");
    return QStringLiteral("an object");
}

// A type's name in QML (LangTable for LangTable_QMLTYPE_3*).
QString typeName(const QMetaType& type) {
    QString name = QString::fromLatin1(type.name());
    name.remove(QLatin1Char('*'));
    const qsizetype generated = name.indexOf(QLatin1String("_QMLTYPE_"));
    // A native type has no such marker and keeps its whole name: QQuickItem* gives QQuickItem.
    return generated < 0 ? name : name.left(generated);
}

}  // namespace

SceneHost::SceneHost(SceneEngine& engine, QQuickWindow& window, const ClassRegistry& registry,
                     Dispatcher& dispatcher, std::function<SceneSource(const QString&)> sources)
    : engine_(engine),
      window_(window),
      registry_(registry),
      dispatcher_(dispatcher),
      sources_(std::move(sources)) {
    dispatcher_.onSceneRequested([this] {
        // Several requests before the event loop runs share one posted call. The call is queued
        // because a switch made here would destroy the controller whose step is asking.
        if (switchPosted_) return;
        switchPosted_ = true;
        QMetaObject::invokeMethod(this, &SceneHost::performPendingSwitch, Qt::QueuedConnection);
    });
    connect(&window_, &QWindow::widthChanged, this, &SceneHost::fitRoot);
    connect(&window_, &QWindow::heightChanged, this, &SceneHost::fitRoot);
}

SceneHost::~SceneHost() {
    // The scene goes while the host's members are still whole; the callback is then cleared
    // because it captures this host.
    destroyScene();
    dispatcher_.onSceneRequested({});
}

bool SceneHost::open(const QString& canonicalName) {
    return build(sourceOf(canonicalName), canonicalName);
}

bool SceneHost::load(const QString& path) {
    // Only the last suffix is dropped from the name: Menu.v2.qml is named Menu.v2.
    return build({QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()), {}},
                 QFileInfo(path).completeBaseName());
}

void SceneHost::performPendingSwitch() {
    // Cleared before the scene is opened, so that a request made by the new scene's start hooks
    // posts a call of its own.
    switchPosted_ = false;
    if (auto name = dispatcher_.takeRequestedScene()) open(QString::fromStdString(*name));
}

bool SceneHost::build(const SceneSource& source, const QString& name) {
    QQmlComponent component(&engine_, source.url, QQmlComponent::PreferSynchronous);
    // A component that does not load is refused while the running scene is still untouched.
    if (!component.isReady()) {
        lastError_ = component.errorString().trimmed();
        qCWarning(lcPlatform) << "scene" << name << "cannot be built:" << lastError_;
        return false;
    }
    // From here on the old scene is gone: if creating the new one fails below, the window is left
    // with no scene and an empty name.
    destroyScene();
    QObject* object = source.properties.isEmpty()
                          ? component.create()
                          : component.createWithInitialProperties(source.properties);
    auto* root = qobject_cast<QQuickItem*>(object);
    if (root == nullptr) {
        lastError_ = object ? QStringLiteral("the scene's root is not an Item")
                            : component.errorString().trimmed();
        qCWarning(lcPlatform) << "scene" << name << "cannot be built:" << lastError_;
        // An object that is not an Item was created all the same and is deleted here; where
        // creation gave null, the delete does nothing.
        delete object;
        return false;
    }
    lastError_.clear();
    name_ = name;
    root_ = root;
    // This makes the window show the item but does not hand over ownership: destroyScene() deletes
    // it.
    root_->setParentItem(window_.contentItem());
    fitRoot();
    ++builds_;

    const auto backKeys = root_->findChildren<BackKey*>();
    backKey_ = backKeys.isEmpty() ? nullptr : backKeys.front();
    const auto declarations = root_->findChildren<SceneController*>();
    controllers_.reserve(static_cast<std::size_t>(declarations.size()));
    for (SceneController* declaration : declarations) {
        BoundController bound;
        bound.declaration = declaration;
        bound.cls = registry_.find(declaration->className().toStdString());
        // The entry is kept even for an unknown class, without an instance, so that invoke() can
        // tell it from a declaration that is not of this scene.
        if (bound.cls == nullptr) {
            problems_ << QStringLiteral("%1: controller of unknown class \"%2\"")
                             .arg(name_, declaration->className());
        } else {
            bindController(bound);
        }
        controllers_.push_back(std::move(bound));
    }
    checkDeclarations();
    for (const QString& problem : std::as_const(problems_))
        qCWarning(lcPlatform).noquote() << problem;
    // A loop of its own, so that all the controllers are bound before the first start hook runs.
    // An instance exists only where the class was found, so testing it first also guards the use
    // of cls.
    for (auto& bound : controllers_) {
        if (bound.instance && bound.cls->sceneStart) {
            Controller& instance = *bound.instance;
            const ClassInfo& cls = *bound.cls;
            dispatcher_.run(cls.name + ".start",
                            [&](Step step) { cls.sceneStart(instance, step); });
        }
    }
    // Sent after the start hooks were run, with name_ and root_ already those of the new scene;
    // the navigation is told after the signal.
    emit sceneBuilt();
    if (navigation_) navigation_->sceneReady();
    return true;
}

void SceneHost::bindController(BoundController& bound) {
    const ClassInfo& cls = *bound.cls;
    bound.instance = cls.create();
    const QJSValue fields = bound.declaration->fields();
    for (const FieldInfo& field : cls.fields) {
        // Named only where a problem is reported.
        const Where where = [&] {
            return QStringLiteral("%1: %2.%3")
                .arg(name_, QString::fromStdString(cls.name), QString::fromStdString(field.name));
        };
        const QJSValue value = fields.property(QString::fromStdString(field.name));
        auto bindingValue = fieldValue(field, value, where);
        if (bindingValue) field.bind(*bound.instance, *bindingValue);
        // An unbound field adds an empty entry, so that bound.fields[i] always belongs to
        // cls.fields[i].
        bound.fields.push_back(std::move(bindingValue));
    }
}

std::optional<FieldValue> SceneHost::fieldValue(const FieldInfo& field, const QJSValue& value,
                                                const Where& where) {
    // Gives nothing where the field cannot be bound at all, with the reason in problems_. A list
    // is treated more leniently: its faulty elements and a short length are reported, but the list
    // is still bound.
    if (value.isUndefined() || value.isNull()) {
        problems_ << where() + QStringLiteral(" is not bound");
        return std::nullopt;
    }
    FieldValue out;
    if (field.kind == FieldKind::ViewArray) {
        if (!value.isArray()) {
            problems_ << where() + QStringLiteral(" is not given a list");
            return std::nullopt;
        }
        const int length = value.property(QStringLiteral("length")).toInt();
        for (int i = 0; i < length; ++i) {
            // An element that is not an item is added as null, so that those after it keep their
            // index: in [a, 5, c], c stays at 2 and the problem names [1].
            out.elements.push_back(elementFor(value.property(static_cast<quint32>(i)), false, [&] {
                return where() + QStringLiteral("[%1]").arg(i);
            }));
        }
        // With minLength 5, a list of 3 is reported and still returned with its 3 elements.
        if (static_cast<std::size_t>(length) < field.minLength) {
            problems_ << where() + QStringLiteral(" has %1 elements; the class walks %2")
                                       .arg(length)
                                       .arg(field.minLength);
        }
        return out;
    }
    Element* element = elementFor(value, field.kind == FieldKind::Text, where);
    if (element == nullptr) return std::nullopt;
    out.elements.push_back(element);
    return out;
}

Element* SceneHost::elementFor(const QJSValue& value, bool wantText, const Where& where) {
    // The cast gives null for a value that holds no object as well as for an object that is not an
    // item.
    auto* item = qobject_cast<QQuickItem*>(value.toQObject());
    if (item == nullptr) {
        problems_ << where() + QStringLiteral(" is bound to %1, not an item").arg(describe(value));
        return nullptr;
    }
    if (wantText) {
        if (!ItemElement::isText(item)) {
            problems_ << where() + QStringLiteral(" is not given a Text item");
            return nullptr;
        }
        // A TextLabel shows its text exactly as given: never as rich text.
        if (item->property("textFormat").toInt() != 0 /* Text.PlainText */) {
            problems_ << where() + QStringLiteral(" is not a plain-text Text");
            // Reported, then put right on the item itself, so the text is shown plain in spite of
            // the declaration.
            item->setProperty("textFormat", 0);
        }
    }
    // An item has one element per scene, however many fields name it, so all of them share the
    // same one. The elements are held by pointer, which keeps their addresses valid as the vector
    // grows.
    for (const auto& element : elements_) {
        if (element->item() == item) return element.get();
    }
    elements_.push_back(std::make_unique<ItemElement>(item));
    return elements_.back().get();
}

void SceneHost::checkDeclarations() {
    // An object the scene's type asks for, bound to a name that does not exist
    // (t: Lang.xx), is left null, and every binding that reads it fails. The scene's
    // types are the metaobjects QML made for it, down to the first of Qt's own.
    const QMetaObject* own = root_->metaObject();
    // For a root whose types run Menu_QMLTYPE_5, Page_QMLTYPE_2, QQuickItem, this stops at Page,
    // and the loop below checks the properties from Page's first one on, Menu's included.
    while (own->superClass() && QByteArray(own->superClass()->className()).contains("_QMLTYPE_"))
        own = own->superClass();
    const QMetaObject* meta = root_->metaObject();
    for (int i = own->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // Only a property that can be assigned and holds an object can have been left null by a
        // failed binding; numbers, strings and read-only properties are passed over.
        if (!property.isWritable() || !(property.metaType().flags() & QMetaType::PointerToQObject))
            continue;
        if (property.read(root_).value<QObject*>() == nullptr) {
            problems_ << QStringLiteral(
                             "%1: %2 is bound to no %3: an unknown name (a language "
                             "table Lang does not have?)")
                             .arg(name_, QString::fromLatin1(property.name()),
                                  typeName(property.metaType()));
        }
    }
}

void SceneHost::destroyScene() {
    // Listeners hear of it while the controllers, elements and items are all still there. Without
    // a scene nothing is sent, and the rest of the function has nothing to undo.
    if (root_) emit sceneLeaving();
    // Controllers first: their routines cancel their waits while the scene still stands.
    controllers_.clear();
    // The elements go after the controllers that were bound to them and before the items they
    // wrap.
    elements_.clear();
    problems_.clear();
    backKey_ = nullptr;
    // No longer the running scene while its items go: an overlay hidden on the way
    // finds no scene to change.
    delete std::exchange(root_, nullptr);
    name_.clear();
}

const BoundController* SceneHost::controllerOf(const SceneController* declaration) const {
    // A declaration that was destroyed leaves a null QPointer in its entry, which a null argument
    // would otherwise match. The pointer returned below leads into controllers_ and holds only
    // until the scene is destroyed.
    if (declaration == nullptr) return nullptr;
    for (const auto& bound : controllers_) {
        if (bound.declaration == declaration) return &bound;
    }
    return nullptr;
}

void SceneHost::invoke(SceneController* declaration, const QString& operation) {
    const BoundController* bound = controllerOf(declaration);
    if (bound == nullptr) {
        qCWarning(lcPlatform).noquote()
            << QStringLiteral("%1: control for \"%2\" has no controller of this scene")
                   .arg(name_, operation);
        return;
    }
    if (!bound->instance) return;  // its class is unknown, reported when the scene was built
    const OperationInfo* op = bound->cls->operation(operation.toStdString());
    if (op == nullptr) {
        qCWarning(lcPlatform).noquote()
            << QStringLiteral("%1: %2 has no operation \"%3\"")
                   .arg(name_, QString::fromStdString(bound->cls->name), operation);
        return;
    }
    // This reference outlives a step that asks for another scene, since the switch is only posted.
    Controller& instance = *bound->instance;
    dispatcher_.run(bound->cls->name + "." + op->name,
                    [&](Step step) { op->call(instance, step); });
    emit stepDone();
}

bool SceneHost::invoke(const QString& className, const QString& operation) {
    for (auto& bound : controllers_) {
        // The first controller, in declaration order, whose class has this name and this operation
        // takes the call; others of the same class are not called. True means that one was found,
        // false that nothing was run.
        if (bound.instance && QString::fromStdString(bound.cls->name) == className &&
            bound.cls->operation(operation.toStdString())) {
            invoke(bound.declaration, operation);
            return true;
        }
    }
    return false;
}

void SceneHost::openLink(const QString& scene) {
    // Without an opener a link does nothing, and no step is run.
    if (!opener_) return;
    const std::string name = scene.toStdString();
    dispatcher_.run("SceneLink " + name, [&](Step step) { opener_(step, name); });
}

void SceneHost::settle() {
    settleLayout(root_);
}

void SceneHost::fitRoot() {
    // The window's size signals stay connected between scenes, so a resize can arrive when there
    // is no root.
    if (root_) root_->setSize(window_.size());
}

}  // namespace platform::qt
