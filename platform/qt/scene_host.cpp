#include "platform/qt/scene_host.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlProperty>
#include <utility>

#include "platform/qt/log.h"
#include "platform/qt/scroll.h"

namespace platform::qt {

namespace {
// The engine carries its host, so that scene objects find it through their engine.
constexpr char kHostProperty[] = "_platformSceneHost";

void collectControls(QQuickItem* item, std::vector<TapControl*>& out) {
    if (auto* control = qobject_cast<TapControl*>(item)) out.push_back(control);
    for (QQuickItem* child : item->childItems()) collectControls(child, out);
}

void collectOverlays(QQuickItem* item, QList<Overlay*>& out) {
    if (!item->isVisible()) return;
    if (auto* overlay = qobject_cast<Overlay*>(item)) out << overlay;
    for (QQuickItem* child : item->childItems()) collectOverlays(child, out);
}

// The items that a screen reader would read: controls, texts and pictures.
bool readable(QQuickItem* item) {
    return qobject_cast<TapControl*>(item) || ItemElement::isText(item) ||
           item->inherits("QQuickImage");
}

void collectReadableOutside(QQuickItem* item, const QQuickItem* inside,
                            std::vector<QPointer<QQuickItem>>& out) {
    if (item == inside || !item->isVisible()) return;
    if (readable(item)) out.emplace_back(item);
    for (QQuickItem* child : item->childItems()) collectReadableOutside(child, inside, out);
}

QQmlProperty ignoredByReaders(QQuickItem* item) {
    return QQmlProperty(item, QStringLiteral("Accessible.ignored"), qmlContext(item));
}
}  // namespace

SceneHost::SceneHost(QQmlEngine& engine, QQuickWindow& window, const ClassRegistry& registry,
                     Dispatcher& dispatcher, QString sceneUrlPrefix)
    : engine_(engine),
      window_(window),
      registry_(registry),
      dispatcher_(dispatcher),
      urlPrefix_(std::move(sceneUrlPrefix)) {
    engine_.setProperty(kHostProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    setClassRegistry(engine_, &registry_);
    dispatcher_.onSceneRequested([this] {
        if (switchPosted_) return;
        switchPosted_ = true;
        QMetaObject::invokeMethod(this, &SceneHost::performPendingSwitch, Qt::QueuedConnection);
    });
    windowTitle_ = window_.title();
    window_.installEventFilter(this);
    connect(&window_, &QWindow::widthChanged, this, &SceneHost::fitRoot);
    connect(&window_, &QWindow::heightChanged, this, &SceneHost::fitRoot);
    connect(&window_, &QQuickWindow::activeFocusItemChanged, this, &SceneHost::focusMoved);
}

bool SceneHost::screenReaderActive() const {
    return screenReaderOverride_ ? *screenReaderOverride_ : QAccessible::isActive();
}

void SceneHost::focusMoved() {
    // A screen reader speaks for the control that focus moves to: the guide's own
    // voice makes way for it rather than talk over it.
    if (!narrator_ || !screenReaderActive()) return;
    auto* reading = qobject_cast<ListenControl*>(window_.activeFocusItem());
    if (reading && reading->speaking()) return;
    narrator_->stopAll();
}

SceneHost::~SceneHost() {
    destroyScene();
    dispatcher_.onSceneRequested({});
    engine_.setProperty(kHostProperty, QVariant());
    setClassRegistry(engine_, nullptr);
}

SceneHost* SceneHost::of(const QObject* sceneObject) {
    const QQmlEngine* engine = qmlEngine(sceneObject);
    if (engine == nullptr) return nullptr;
    return qobject_cast<SceneHost*>(engine->property(kHostProperty).value<QObject*>());
}

QUrl SceneHost::sceneUrl(const QString& canonicalName) const {
    return QUrl(urlPrefix_ + canonicalName + QStringLiteral(".qml"));
}

bool SceneHost::open(const QString& canonicalName) {
    return build(sceneUrl(canonicalName), canonicalName);
}

bool SceneHost::load(const QString& path) {
    return build(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()),
                 QFileInfo(path).completeBaseName());
}

void SceneHost::performPendingSwitch() {
    switchPosted_ = false;
    if (auto name = dispatcher_.takeRequestedScene()) open(QString::fromStdString(*name));
}

bool SceneHost::build(const QUrl& url, const QString& name) {
    QQmlComponent component(&engine_, url, QQmlComponent::PreferSynchronous);
    if (!component.isReady()) {
        lastError_ = component.errorString().trimmed();
        qCWarning(lcPlatform) << "scene" << name << "cannot be built:" << lastError_;
        return false;
    }
    destroyScene();
    QObject* object = component.create();
    auto* root = qobject_cast<QQuickItem*>(object);
    if (root == nullptr) {
        lastError_ = object ? QStringLiteral("the scene's root is not an Item")
                            : component.errorString().trimmed();
        qCWarning(lcPlatform) << "scene" << name << "cannot be built:" << lastError_;
        delete object;
        return false;
    }
    lastError_.clear();
    name_ = name;
    root_ = root;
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
        if (bound.cls == nullptr) {
            problems_ << QStringLiteral("%1: controller of unknown class \"%2\"")
                             .arg(name_, declaration->className());
            qCWarning(lcPlatform).noquote() << problems_.back();
        } else {
            bindController(bound);
        }
        controllers_.push_back(std::move(bound));
    }
    for (auto& bound : controllers_) {
        if (bound.instance && bound.cls->sceneStart) {
            Controller& instance = *bound.instance;
            const ClassInfo& cls = *bound.cls;
            dispatcher_.run(cls.name + ".start",
                            [&](Step step) { cls.sceneStart(instance, step); });
        }
    }
    applyModality();
    announceScene();
    emit sceneBuilt();
    return true;
}

void SceneHost::announceScene() {
    // The scene names itself in its own language; the window and a screen reader say it.
    const QString title = root_->property("title").toString();
    window_.setTitle(title.isEmpty() ? windowTitle_ : title);
    if (QAccessible::isActive()) {
        QAccessibleEvent event(&window_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (overlay_ == nullptr) focusFirstControl(root_);
}

void SceneHost::focusFirstControl(QQuickItem* within) {
    std::vector<TapControl*> controls;
    collectControls(within, controls);
    for (TapControl* control : controls) {
        if (control->actionable() && control->activeFocusOnTab()) {
            control->forceActiveFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

Overlay* SceneHost::openOverlay() const {
    QList<Overlay*> shown;
    if (root_) collectOverlays(root_, shown);
    return shown.isEmpty() ? nullptr : shown.back();
}

void SceneHost::overlayChanged() {
    if (root_ == nullptr || openOverlay() == overlay_) return;
    QQuickItem* focused = window_.activeFocusItem();
    if (overlay_ == nullptr && focused && focused != window_.contentItem())
        focusBeforeOverlay_ = focused;
    applyModality();
    // Focus moves once the step that opened or closed the overlay is over: the
    // control it goes back to may be shown again later in that step.
    if (focusPending_) return;
    focusPending_ = true;
    QMetaObject::invokeMethod(this, &SceneHost::moveFocusForOverlay, Qt::QueuedConnection);
}

void SceneHost::moveFocusForOverlay() {
    if (!focusPending_ || root_ == nullptr) return;
    focusPending_ = false;
    if (overlay_) {
        focusFirstControl(overlay_);
        return;
    }
    auto* back = qobject_cast<TapControl*>(focusBeforeOverlay_.data());
    if (back && back->actionable()) {
        back->forceActiveFocus(Qt::OtherFocusReason);
    } else {
        focusFirstControl(root_);
    }
    focusBeforeOverlay_ = nullptr;
}

void SceneHost::applyModality() {
    overlay_ = openOverlay();
    for (const QPointer<QQuickItem>& item : hiddenFromReaders_) {
        if (item) ignoredByReaders(item).write(false);
    }
    hiddenFromReaders_.clear();
    for (TapControl* control : controls()) {
        control->setEnabled(overlay_ == nullptr || overlay_->isAncestorOf(control));
    }
    if (overlay_ == nullptr) return;
    // Only what the scene itself does not keep from screen readers, so that closing
    // the overlay gives back exactly what it took.
    std::vector<QPointer<QQuickItem>> outside;
    collectReadableOutside(root_, overlay_, outside);
    for (const QPointer<QQuickItem>& item : outside) {
        QQmlProperty ignored = ignoredByReaders(item);
        if (!ignored.isValid() || ignored.read().toBool()) continue;
        ignored.write(true);
        hiddenFromReaders_.push_back(item);
    }
}

void SceneHost::noteFocus(TapControl* control, Qt::FocusReason reason) {
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
        settle();
        scrollIntoView(control);
    }
}

void SceneHost::setKeyboardInUse(bool inUse) {
    if (keyboardInUse_ == inUse) return;
    keyboardInUse_ = inUse;
    if (auto* control = qobject_cast<TapControl*>(window_.activeFocusItem()))
        control->updateFocusVisible();
}

void SceneHost::bindController(BoundController& bound) {
    const ClassInfo& cls = *bound.cls;
    bound.instance = cls.create();
    const QJSValue fields = bound.declaration->fields();
    for (const FieldInfo& field : cls.fields) {
        const QString where =
            QStringLiteral("%1: %2.%3")
                .arg(name_, QString::fromStdString(cls.name), QString::fromStdString(field.name));
        const QJSValue value = fields.property(QString::fromStdString(field.name));
        auto bindingValue = fieldValue(field, value, where);
        if (bindingValue) field.bind(*bound.instance, *bindingValue);
        bound.fields.push_back(std::move(bindingValue));
    }
}

std::optional<FieldValue> SceneHost::fieldValue(const FieldInfo& field, const QJSValue& value,
                                                const QString& where) {
    if (value.isUndefined() || value.isNull()) {
        problems_ << where + QStringLiteral(" is not bound");
        return std::nullopt;
    }
    FieldValue out;
    if (field.kind == FieldKind::ViewArray) {
        if (!value.isArray()) {
            problems_ << where + QStringLiteral(" is not given a list");
            return std::nullopt;
        }
        const int length = value.property(QStringLiteral("length")).toInt();
        for (int i = 0; i < length; ++i) {
            out.elements.push_back(elementFor(value.property(static_cast<quint32>(i)).toQObject(),
                                              false, where + QStringLiteral("[%1]").arg(i)));
        }
        if (static_cast<std::size_t>(length) < field.minLength) {
            problems_ << where + QStringLiteral(" has %1 elements; the class walks %2")
                                     .arg(length)
                                     .arg(field.minLength);
        }
        return out;
    }
    Element* element = elementFor(value.toQObject(), field.kind == FieldKind::Text, where);
    if (element == nullptr) return std::nullopt;
    out.elements.push_back(element);
    return out;
}

Element* SceneHost::elementFor(QObject* object, bool wantText, const QString& where) {
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item == nullptr) {
        problems_ << where + QStringLiteral(" is not given an item");
        return nullptr;
    }
    if (wantText) {
        if (!ItemElement::isText(item)) {
            problems_ << where + QStringLiteral(" is not given a Text item");
            return nullptr;
        }
        // A TextLabel shows its text exactly as given: never as rich text.
        if (item->property("textFormat").toInt() != 0 /* Text.PlainText */) {
            problems_ << where + QStringLiteral(" is not a plain-text Text");
            item->setProperty("textFormat", 0);
        }
    }
    for (const auto& element : elements_) {
        if (element->item() == item) return element.get();
    }
    elements_.push_back(std::make_unique<ItemElement>(item));
    return elements_.back().get();
}

void SceneHost::destroyScene() {
    // Leaving a scene ends the reading of its topic.
    if (narrator_) narrator_->stopAll();
    // Controllers first: their routines cancel their waits while the scene still stands.
    controllers_.clear();
    elements_.clear();
    problems_.clear();
    backKey_ = nullptr;
    overlay_ = nullptr;
    focusBeforeOverlay_ = nullptr;
    focusPending_ = false;
    hiddenFromReaders_.clear();
    // No longer the running scene while its items go: an overlay hidden on the way
    // finds no scene to change.
    delete std::exchange(root_, nullptr);
    name_.clear();
    // The old scene's script objects are garbage now; collect them before the next scene
    // is built, so that switching back and forth does not keep raising the memory peak.
    engine_.collectGarbage();
}

const BoundController* SceneHost::controllerOf(const SceneController* declaration) const {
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
    Controller& instance = *bound->instance;
    dispatcher_.run(bound->cls->name + "." + op->name,
                    [&](Step step) { op->call(instance, step); });
    moveFocusForOverlay();
}

bool SceneHost::invoke(const QString& className, const QString& operation) {
    for (auto& bound : controllers_) {
        if (bound.instance && QString::fromStdString(bound.cls->name) == className &&
            bound.cls->operation(operation.toStdString())) {
            invoke(bound.declaration, operation);
            return true;
        }
    }
    return false;
}

void SceneHost::openLink(const QString& scene) {
    if (!opener_) return;
    const std::string name = scene.toStdString();
    dispatcher_.run("SceneLink " + name, [&](Step step) { opener_(step, name); });
}

bool SceneHost::back() {
    if (backKey_ == nullptr) return true;
    for (TapControl* target : backKey_->targetList()) {
        if (target != nullptr && target->isVisible()) {
            target->activate();
            return true;
        }
    }
    return !backKey_->leaves();
}

bool SceneHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // The phone's back key leaves the app from the main menu, as phones do;
            // Escape on a desktop closes and goes back, but never leaves.
            if (key == Qt::Key_Back) {
                if (!back()) QCoreApplication::quit();
                return true;
            }
            setKeyboardInUse(true);
            if (key == Qt::Key_Escape) {
                back();
                return true;
            }
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
            setKeyboardInUse(false);
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

std::vector<TapControl*> SceneHost::controls() const {
    std::vector<TapControl*> out;
    if (root_) collectControls(root_, out);
    return out;
}

namespace {
// Children before their parents: a positioner lays out children whose sizes are final.
void polishTree(QQuickItem* item) {
    if (!item->isVisible()) return;
    for (QQuickItem* child : item->childItems()) polishTree(child);
    item->ensurePolished();
}
}  // namespace

void SceneHost::settle() {
    if (root_ == nullptr) return;
    // A layout may change a size that an outer layout depends on; a second pass
    // settles what the first one moved.
    polishTree(root_);
    polishTree(root_);
}

void SceneHost::fitRoot() {
    if (root_) root_->setSize(window_.size());
}

}  // namespace platform::qt
