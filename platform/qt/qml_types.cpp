/*
 * Implements what scene data is built from: a controller that answers from its class's
 * description, a control that can be tapped, the actions such a control carries, and an overlay
 * that blanks what lies beneath it. The controller, the control and the overlay fetch the shared
 * services in classBegin(). A mouse release or a key leads to TapControl::activate(), which passes
 * those services to the action's trigger(); each action uses the one service it needs and does
 * nothing where that is null. describe() and problem() let the same actions be listed and checked
 * without being triggered.
 */
#include "platform/qt/qml_types.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlEngine>

#include "platform/narrator.h"
#include "platform/qt/input_mode.h"
#include "platform/qt/item_element.h"
#include "platform/qt/scene_host.h"
#include "platform/qt/window_focus.h"

namespace platform::qt {

void SceneController::setClassName(const QString& name) {
    // Setting the same name again keeps the topics already handed out.
    if (name == className_) return;
    className_ = name;
    // Scene data may still hold the old class's topics until it reads the new ones.
    for (TopicEntry* topic : std::as_const(topics_)) topic->deleteLater();
    topics_.clear();
    // The next read of topics() builds the entries anew from the new class.
    topicsMade_ = false;
    emit classNameChanged();
}

void SceneController::setFields(const QJSValue& fields) {
    fields_ = fields;
    emit fieldsChanged();
}

void SceneController::classBegin() {
    // The QML engine calls this before it sets the object's properties, so a binding that needs
    // the class's description finds the services in place.
    services_ = SceneEngine::servicesFor(this);
}

const ClassInfo* SceneController::classInfo() const {
    // The class is looked up at each call and not kept, so a changed name needs no refresh here.
    // Callers take null as "not known" and answer with an empty value or 0.
    if (services_ == nullptr || services_->classes == nullptr) return nullptr;
    return services_->classes->find(className_.toStdString());
}

namespace {

QStringList slotNamesOf(const OperationInfo& op) {
    QStringList names;
    for (const std::string& text : op.texts) names << QString::fromStdString(text);
    return names;
}

}  // namespace

QVariantList SceneController::textOperations() const {
    QVariantList list;
    const ClassInfo* cls = classInfo();
    if (cls == nullptr) return list;
    for (const OperationInfo& op : cls->operations) {
        // An operation without texts is no topic; topics() leaves out the same ones.
        if (op.texts.empty()) continue;
        list << QVariantMap{{QStringLiteral("operation"), QString::fromStdString(op.name)},
                            {QStringLiteral("caption"), QString::fromStdString(op.caption)},
                            {QStringLiteral("slots"), slotNamesOf(op)}};
    }
    return list;
}

QQmlListProperty<TopicEntry> SceneController::topics() {
    // Built at the first read and kept, so that later reads give the same objects. The flag is set
    // only once the class is found: a read that comes too early gives an empty list and the next
    // one tries again.
    if (!topicsMade_) {
        if (const ClassInfo* cls = classInfo()) {
            topicsMade_ = true;
            for (const OperationInfo& op : cls->operations) {
                if (op.texts.empty()) continue;
                // The controller is the entry's parent and so deletes it at the latest when it
                // goes itself.
                topics_ << new TopicEntry(QString::fromStdString(op.name),
                                          QString::fromStdString(op.caption), slotNamesOf(op),
                                          QString::fromStdString(op.place), this);
            }
        }
    }
    // The list property refers to topics_ itself, not to a copy of it.
    return QQmlListProperty<TopicEntry>(this, &topics_);
}

QString SceneController::sceneName() const {
    const ClassInfo* cls = classInfo();
    return cls ? QString::fromStdString(cls->page.scene) : QString();
}

QString SceneController::area() const {
    const ClassInfo* cls = classInfo();
    return cls ? QString::fromStdString(cls->page.area) : QString();
}

int SceneController::category() const {
    const ClassInfo* cls = classInfo();
    // An unknown class gives 0 as well, so 0 alone does not tell the two apart.
    return cls ? cls->page.category : 0;
}

int SceneController::pictureCount() const {
    const ClassInfo* cls = classInfo();
    return cls ? static_cast<int>(cls->page.pictures) : 0;
}

QString SceneController::mainMenuOperation() const {
    const ClassInfo* cls = classInfo();
    return cls ? QString::fromStdString(cls->page.mainMenuOperation) : QString();
}

QString SceneController::areaMenuOperation() const {
    const ClassInfo* cls = classInfo();
    return cls ? QString::fromStdString(cls->page.areaMenuOperation) : QString();
}

QString SceneController::categoryOperation(const QString& area, const QString& language,
                                           int category) const {
    const ClassInfo* cls = classInfo();
    if (cls == nullptr) return {};
    // The first operation that matches in category, area and language is taken; area and language
    // must match in case too.
    for (const OperationInfo& op : cls->operations) {
        if (op.opens.category == category && QString::fromStdString(op.opens.area) == area &&
            QString::fromStdString(op.opens.language) == language)
            return QString::fromStdString(op.name);
    }
    return {};
}

TapControl::TapControl(QQuickItem* parent) : QQuickItem(parent) {
    // A QQuickItem accepts no mouse buttons by default, and without this the press and release
    // handlers would not be called.
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
}

void TapControl::setAction(ControlAction* action) {
    if (action == action_) return;
    action_ = action;
    emit actionChanged();
}

void TapControl::activate() {
    // The mouse and the keys both end here, so a control that is not actionable ignores them
    // alike.
    if (!actionable() || action_ == nullptr || services_ == nullptr) return;
    // Noted before the trigger, while the control still carries the action that was tapped. The
    // trigger comes last because it may change that action or leave the scene; nothing of the
    // control is used after it.
    if (services_->focus) services_->focus->noteActivated(this);
    action_->trigger(*services_);
}

void TapControl::classBegin() {
    QQuickItem::classBegin();
    services_ = SceneEngine::servicesFor(this);
}

// Lists a control before those inside it and siblings in child order, hidden and disabled ones
// included. PlaceMemory counts occurrences in this order both when it keeps a control and when it
// finds it again, so another order or a filter here must hold for both.
std::vector<TapControl*> TapControl::under(QQuickItem* root) {
    std::vector<TapControl*> out;
    auto collect = [&out](auto& self, QQuickItem* item) -> void {
        if (auto* control = qobject_cast<TapControl*>(item)) out.push_back(control);
        for (QQuickItem* child : item->childItems()) self(self, child);
    };
    if (root) collect(collect, root);
    return out;
}

void TapControl::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // Hidden (with what holds it), or covered by an overlay: the visitor has left it.
    if (action_ == nullptr) return;
    // Both changes report the effective state, so hiding or disabling an ancestor reaches the
    // action as well.
    if (change == ItemVisibleHasChanged && !value.boolValue) action_->controlHidden();
    if (change == ItemEnabledHasChanged && !value.boolValue) action_->controlCovered();
}

bool TapControl::focusVisible() const {
    return focusVisible_;
}

void TapControl::updateFocusVisible() {
    // Focus alone is not enough: a control focused while the keyboard is not in use shows no mark.
    // This is worked out anew only when it is called, as on gaining and losing focus.
    const bool visible =
        hasActiveFocus() && services_ && services_->input && services_->input->keyboardInUse();
    if (visible == focusVisible_) return;
    focusVisible_ = visible;
    emit focusVisibleChanged();
}

void TapControl::focusInEvent(QFocusEvent* event) {
    QQuickItem::focusInEvent(event);
    if (services_ && services_->focus) services_->focus->noteFocus(this, event->reason());
    updateFocusVisible();
}

void TapControl::focusOutEvent(QFocusEvent* event) {
    QQuickItem::focusOutEvent(event);
    updateFocusVisible();
}

void OperationAction::setController(SceneController* controller) {
    controller_ = controller;
    emit bindingChanged();
}

void OperationAction::setOperation(const QString& operation) {
    operation_ = operation;
    emit bindingChanged();
}

void OperationAction::trigger(const Services& services) {
    if (services.host) services.host->invoke(controller_, operation_);
}

ActionInfo OperationAction::describe(const SceneHost& host) const {
    // The host knows a controller only if it is bound in its scene; for another the first field
    // stays empty, while the label is still built from the controller's own class name, as in
    // "Name.operation".
    const BoundController* bound = host.controllerOf(controller_);
    const QString cls = controller_ ? controller_->className() : QString();
    return {bound ? bound->declaration->className() : QString(),
            operation_,
            cls + QLatin1Char('.') + operation_,
            operation_,
            {}};
}

// An empty string means that nothing is wrong. The missing controller is tested before the missing
// owner, so that each gets its own message.
QString OperationAction::problem(int index, const SceneHost& host, const QStringList&) const {
    const QString where = QStringLiteral("control %1 (\"%2\")").arg(index).arg(operation_);
    const BoundController* owner = host.controllerOf(controller_);
    if (controller_ == nullptr) return where + " names no controller";
    if (owner == nullptr) return where + " names a controller outside its scene";
    // An unknown class is reported with the scene's binding problems.
    if (owner->cls == nullptr || owner->cls->operation(operation_.toStdString())) return {};
    return where + " is bound to an operation that " + QString::fromStdString(owner->cls->name) +
           " does not have";
}

void SceneLinkAction::setScene(const QString& scene) {
    scene_ = scene;
    emit sceneChanged();
}

void SceneLinkAction::trigger(const Services& services) {
    if (services.host) services.host->openLink(scene_);
}

ActionInfo SceneLinkAction::describe(const SceneHost& host) const {
    return {host.linkController(),
            operationName(),
            "open " + scene_,
            operationName(),
            {{"scene", scene_}}};
}

QString SceneLinkAction::problem(int index, const SceneHost&, const QStringList& catalogue) const {
    // Letter case is ignored, as PlaceMemory does when it compares scene names.
    if (catalogue.contains(scene_, Qt::CaseInsensitive)) return {};
    return QStringLiteral("control %1 links to \"%2\", no scene of the catalogue")
        .arg(index)
        .arg(scene_);
}

namespace {

// The texts shown in `item` and inside it, in tree order; a control's own label is
// its name, not a text of the topic, and what says `readAloud: false` (the drawn parts
// of a text that is read as the whole it is) is left out.
void collectShownTexts(const QQuickItem* item, QStringList& out) {
    // Stops at a hidden item or a control and so leaves out everything inside it too.
    if (!item->isVisible() || qobject_cast<const TapControl*>(item)) return;
    // An item without the property gives an invalid variant and is read; only a value that is
    // present and false leaves it out, with its children.
    if (const QVariant read = item->property("readAloud"); read.isValid() && !read.toBool()) return;
    if (ItemElement::isText(item)) {
        const QString text = item->property("text").toString();
        if (!text.isEmpty()) out << text;
    }
    // The children of a text are visited as well, after the text itself.
    for (const QQuickItem* child : item->childItems()) collectShownTexts(child, out);
}

}  // namespace

ListenAction::~ListenAction() {
    // Ends a reading still under way, so that the voice does not go on after its control is gone.
    stopReading();
}

void ListenAction::setReads(const QVariantList& reads) {
    reads_ = reads;
    emit bindingChanged();
}

void ListenAction::setLanguage(const QString& language) {
    language_ = language;
    emit bindingChanged();
}

bool ListenAction::starting() const {
    // There is no narrator until the first trigger, so this and the two states below are false
    // until then.
    return narrator_ && narrator_->stateOf(reader_) == Narrator::State::Starting;
}

bool ListenAction::speaking() const {
    return narrator_ && narrator_->stateOf(reader_) == Narrator::State::Speaking;
}

bool ListenAction::noVoice() const {
    return narrator_ && narrator_->stateOf(reader_) == Narrator::State::NoVoice;
}

QStringList ListenAction::shownTexts() const {
    QStringList texts;
    for (const QVariant& entry : reads_) {
        // Entries that are not items are passed over without a message.
        if (const auto* item = qobject_cast<const QQuickItem*>(entry.value<QObject*>()))
            collectShownTexts(item, texts);
    }
    return texts;
}

void ListenAction::stopReading() {
    // Also the way out where nothing was ever read; listeners are told only when there was
    // something to stop.
    if (!narrator_ || narrator_->stateOf(reader_) == Narrator::State::Idle) return;
    narrator_->stop(reader_);
    emit listenStateChanged();
}

void ListenAction::trigger(const Services& services) {
    if (services.narrator == nullptr) return;
    // Enrolled once, at the first tap. The same reader is then used for each toggle, stop and
    // question about the state, which is how this action's reading is told from another's.
    if (narrator_ == nullptr) {
        narrator_ = services.narrator;
        reader_ = narrator_->enroll();
    }
    std::vector<std::string> texts;
    // Gathered at each tap, so that what is read is what the scene shows at that moment.
    for (const QString& text : shownTexts()) texts.push_back(text.toStdString());
    // The callback may come after this action has been destroyed, hence the guarded pointer
    // instead of a plain `this`.
    narrator_->toggle(reader_, texts, language_.toStdString(),
                      [self = QPointer<ListenAction>(this)] {
                          if (self) emit self->listenStateChanged();
                      });
    // Signalled here too, so that bindings read the state again right after the tap without
    // waiting for the callback.
    emit listenStateChanged();
}

ActionInfo ListenAction::describe(const SceneHost&) const {
    // Every topic is read the same way: trying one shows them all.
    return {{},
            operationName(),
            operationName(),
            operationName(),
            {{"language", language_},
             {"starting", starting()},
             {"speaking", speaking()},
             {"noVoice", noVoice()}}};
}

// Where both are missing, only the language is named.
QString ListenAction::problem(int index, const SceneHost&, const QStringList&) const {
    if (!language_.isEmpty() && !reads_.isEmpty()) return {};
    return QStringLiteral("listen control %1 names no %2")
        .arg(index)
        .arg(language_.isEmpty() ? "language" : "texts");
}

void HandOffAction::setUrl(const QString& url) {
    url_ = url;
    emit urlChanged();
}

void HandOffAction::setRefused(bool refused) {
    if (refused == refused_) return;
    refused_ = refused;
    emit refusedChanged();
}

void HandOffAction::trigger(const Services& services) {
    // Set from each attempt, so a later one that succeeds clears an earlier refusal.
    if (services.apps) setRefused(!services.apps->open(url_.toStdString()));
}

ActionInfo HandOffAction::describe(const SceneHost&) const {
    // Every number is handed to the dialer, and every place to the maps app, the same way.
    const QString scheme = url_.section(QLatin1Char(':'), 0, 0);
    // For "tel:123" the scheme is "tel", giving "hand off tel" and "call"; for "geo:1,2" it is
    // "geo", giving "hand off geo" and "find".
    return {
        {},
        operationName(),
        "hand off " + scheme,
        url_.startsWith(QLatin1String("tel:")) ? QStringLiteral("call") : QStringLiteral("find"),
        {{"url", url_}, {"refused", refused_}}};
}

QString HandOffAction::problem(int index, const SceneHost&, const QStringList&) const {
    return url_.isEmpty() ? QStringLiteral("control %1 hands nothing on").arg(index) : QString();
}

void CopyAction::setText(const QString& text) {
    // A binding that delivers the same text again must not clear the mark that it was copied.
    if (text == text_) return;
    text_ = text;
    // Cleared before textChanged goes out, so that its handlers do not see the new text marked as
    // copied.
    setCopied(false);
    emit textChanged();
}

void CopyAction::setCopied(bool copied) {
    if (copied == copied_) return;
    copied_ = copied;
    emit copiedChanged();
}

void CopyAction::trigger(const Services& services) {
    // An empty text leaves the clipboard as it is and is not marked as copied.
    if (services.clipboard == nullptr || text_.isEmpty()) return;
    services.clipboard->copy(text_.toStdString());
    setCopied(true);
}

ActionInfo CopyAction::describe(const SceneHost&) const {
    // Every text is copied the same way.
    return {{}, operationName(), "copy", "copy", {{"copies", text_}, {"copied", copied_}}};
}

QString CopyAction::problem(int index, const SceneHost&, const QStringList&) const {
    return text_.isEmpty() ? QStringLiteral("control %1 copies nothing").arg(index) : QString();
}

Overlay::Overlay(QQuickItem* parent) : QQuickItem(parent) {
    // Handles an overlay that turns opaque or see-through while shown; itemChange() handles being
    // shown and hidden.
    connect(this, &Overlay::opaqueChanged, this, [this] { cover(opaque_ && isVisible()); });
}

Overlay::~Overlay() {
    // Items beneath can outlive the overlay and would stay invisible if their opacity were not
    // given back.
    cover(false);
}

// How many shown overlays cover an item, and the opacity it had before the first: two
// viewers are both shown for a moment while one hands over to the other.
constexpr const char* kCoverCount = "_overlayCovers";
// Both values are kept on the covered item as dynamic properties, so overlays that know nothing of
// each other share one count.
constexpr const char* kCoveredOpacity = "_overlayCoveredOpacity";

// Everything drawn before this overlay, up to the window's root: the earlier siblings of
// the overlay and of each of its ancestors (items stack by z, then by order).
void Overlay::cover(bool covering) {
    // What was covered before is released first, even when covering again, so that one overlay
    // never counts twice on an item. Take an item of opacity 0.5 under two overlays: the first
    // saves 0.5 and sets 0, the second only raises the count to 2. When one goes the count is 1
    // and the item stays at 0; when the other goes it is 0 and 0.5 returns.
    for (const QPointer<QQuickItem>& item : covered_) {
        // An item destroyed while covered has nothing to give back.
        if (!item) continue;
        const int covers = item->property(kCoverCount).toInt() - 1;
        item->setProperty(kCoverCount, covers);
        if (covers == 0) item->setOpacity(item->property(kCoveredOpacity).toReal());
    }
    covered_.clear();
    if (!covering) return;
    for (QQuickItem* above = this; above->parentItem() != nullptr; above = above->parentItem()) {
        const QList<QQuickItem*> siblings = above->parentItem()->childItems();
        for (QQuickItem* sibling : siblings) {
            // Siblings from here on come later in order and are left as they are.
            if (sibling == above) break;
            // A sibling with a higher z is drawn above the overlay in spite of coming earlier, so
            // it stays visible.
            if (!sibling->isVisible() || sibling->z() > above->z()) continue;
            const int covers = sibling->property(kCoverCount).toInt();
            if (covers == 0) {
                // Transparent on its own account, not through an overlay: it is left out, so that
                // uncovering does not touch it.
                if (sibling->opacity() == 0) continue;
                // Saved before the opacity is set to 0, and only by the first overlay; a later one
                // would save that 0 as the value to restore.
                sibling->setProperty(kCoveredOpacity, sibling->opacity());
                sibling->setOpacity(0);
            }
            sibling->setProperty(kCoverCount, covers + 1);
            covered_.emplace_back(sibling);
        }
    }
}

void Overlay::classBegin() {
    QQuickItem::classBegin();
    services_ = SceneEngine::servicesFor(this);
}

void Overlay::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // An overlay that is not opaque leaves what lies beneath it visible.
    if (change == ItemVisibleHasChanged && opaque_) cover(value.boolValue);
    // Told for see-through overlays too, and after the covering is done.
    if (change == ItemVisibleHasChanged && services_ && services_->focus)
        services_->focus->overlayChanged();
}

void TapControl::setPressed(bool pressed) {
    if (pressed_ == pressed) return;
    pressed_ = pressed;
    emit pressedChanged();
}

void TapControl::mousePressEvent(QMouseEvent* event) {
    setPressed(true);
    // Accepting the press makes this item the one that receives the matching release.
    event->accept();
}

void TapControl::mouseReleaseEvent(QMouseEvent* event) {
    const bool inside = contains(event->position());
    // Read before the flag is cleared. It is already false where the grab was lost in between, for
    // example to a list that began to scroll, and then the release is no tap.
    const bool wasPressed = pressed_;
    setPressed(false);
    event->accept();
    // Runs last, with the pressed state already cleared, since the action may take the scene down.
    if (wasPressed && inside) activate();
}

void TapControl::mouseUngrabEvent() {
    // No release follows a lost grab, so without this the control would stay pressed.
    setPressed(false);
}

void TapControl::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Accepted so that the key does not go on to the parent items; other keys are left to
            // the base class.
            event->accept();
            activate();
            break;
        default:
            QQuickItem::keyPressEvent(event);
    }
}

}  // namespace platform::qt
