#include "platform/qt/qml_types.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlEngine>

#include "platform/contacts.h"
#include "platform/narrator.h"
#include "platform/qt/item_element.h"
#include "platform/qt/scene_host.h"

namespace platform::qt {

namespace {
// The engine carries the registry of the classes its scenes may name.
constexpr char kRegistryProperty[] = "_platformClassRegistry";
}  // namespace

void setClassRegistry(QQmlEngine& engine, const ClassRegistry* registry) {
    engine.setProperty(kRegistryProperty,
                       QVariant::fromValue(reinterpret_cast<quintptr>(registry)));
}

const ClassRegistry* classRegistryOf(const QQmlEngine* engine) {
    if (engine == nullptr) return nullptr;
    return reinterpret_cast<const ClassRegistry*>(
        engine->property(kRegistryProperty).value<quintptr>());
}

void SceneController::setClassName(const QString& name) {
    if (name == className_) return;
    className_ = name;
    // Scene data may still hold the old class's topics until it reads the new ones.
    for (TopicEntry* topic : std::as_const(topics_)) topic->deleteLater();
    topics_.clear();
    topicsMade_ = false;
    emit classNameChanged();
}

const ClassInfo* SceneController::classInfo() const {
    const ClassRegistry* registry = classRegistryOf(qmlEngine(this));
    return registry ? registry->find(className_.toStdString()) : nullptr;
}

void SceneController::setFields(const QJSValue& fields) {
    fields_ = fields;
    emit fieldsChanged();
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
        if (op.texts.empty()) continue;
        list << QVariantMap{{QStringLiteral("operation"), QString::fromStdString(op.name)},
                            {QStringLiteral("caption"), QString::fromStdString(op.caption)},
                            {QStringLiteral("slots"), slotNamesOf(op)}};
    }
    return list;
}

QQmlListProperty<TopicEntry> SceneController::topics() {
    if (!topicsMade_) {
        if (const ClassInfo* cls = classInfo()) {
            topicsMade_ = true;
            for (const OperationInfo& op : cls->operations) {
                if (op.texts.empty()) continue;
                topics_ << new TopicEntry(QString::fromStdString(op.name),
                                          QString::fromStdString(op.caption), slotNamesOf(op),
                                          QString::fromStdString(op.place), this);
            }
        }
    }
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
    for (const OperationInfo& op : cls->operations) {
        if (op.opens.category == category && QString::fromStdString(op.opens.area) == area &&
            QString::fromStdString(op.opens.language) == language)
            return QString::fromStdString(op.name);
    }
    return {};
}

TapControl::TapControl(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
}

void TapControl::setController(SceneController* controller) {
    controller_ = controller;
    emit bindingChanged();
}

void TapControl::setOperation(const QString& operation) {
    operation_ = operation;
    emit bindingChanged();
}

void TapControl::activate() {
    if (actionable()) perform();
}

void TapControl::perform() {
    if (SceneHost* host = SceneHost::of(this)) host->invoke(controller_, operation_);
}

bool TapControl::focusVisible() const {
    return focusVisible_;
}

void TapControl::updateFocusVisible() {
    const SceneHost* host = SceneHost::of(this);
    const bool visible = hasActiveFocus() && host && host->keyboardInUse();
    if (visible == focusVisible_) return;
    focusVisible_ = visible;
    emit focusVisibleChanged();
}

void TapControl::focusInEvent(QFocusEvent* event) {
    QQuickItem::focusInEvent(event);
    if (SceneHost* host = SceneHost::of(this)) host->noteFocus(this, event->reason());
    updateFocusVisible();
}

void TapControl::focusOutEvent(QFocusEvent* event) {
    QQuickItem::focusOutEvent(event);
    updateFocusVisible();
}

void SceneLink::setScene(const QString& scene) {
    scene_ = scene;
    emit sceneChanged();
}

void SceneLink::perform() {
    if (SceneHost* host = SceneHost::of(this)) host->openLink(scene_);
}

namespace {

// The texts shown in `item` and inside it, in tree order; a control's own label is
// its name, not a text of the topic.
void collectShownTexts(const QQuickItem* item, QStringList& out) {
    if (!item->isVisible() || qobject_cast<const TapControl*>(item)) return;
    if (ItemElement::isText(item)) {
        const QString text = item->property("text").toString();
        if (!text.isEmpty()) out << text;
    }
    for (const QQuickItem* child : item->childItems()) collectShownTexts(child, out);
}

}  // namespace

ListenControl::~ListenControl() {
    stopReading();
}

void ListenControl::setReads(const QVariantList& reads) {
    reads_ = reads;
    emit bindingChanged();
}

void ListenControl::setLanguage(const QString& language) {
    language_ = language;
    emit bindingChanged();
}

bool ListenControl::speaking() const {
    return narrator_ && narrator_->stateOf(this) == Narrator::State::Speaking;
}

bool ListenControl::noVoice() const {
    return narrator_ && narrator_->stateOf(this) == Narrator::State::NoVoice;
}

QStringList ListenControl::shownTexts() const {
    QStringList texts;
    for (const QVariant& entry : reads_) {
        if (const auto* item = qobject_cast<const QQuickItem*>(entry.value<QObject*>()))
            collectShownTexts(item, texts);
    }
    return texts;
}

void ListenControl::stopReading() {
    if (!narrator_ || narrator_->stateOf(this) == Narrator::State::Idle) return;
    narrator_->stop(this);
    emit listenStateChanged();
}

void ListenControl::perform() {
    if (const SceneHost* host = SceneHost::of(this)) narrator_ = host->narrator();
    if (!narrator_) return;
    std::vector<std::string> texts;
    for (const QString& text : shownTexts()) texts.push_back(text.toStdString());
    narrator_->toggle(this, texts, language_.toStdString(), [self = QPointer<ListenControl>(this)] {
        if (self) emit self->listenStateChanged();
    });
    emit listenStateChanged();
}

void ListenControl::itemChange(ItemChange change, const ItemChangeData& value) {
    TapControl::itemChange(change, value);
    // Hidden with its topic, or covered by an overlay: the visitor has left it.
    if ((change == ItemVisibleHasChanged || change == ItemEnabledHasChanged) && !value.boolValue)
        stopReading();
}

void HandOffControl::setUrl(const QString& url) {
    url_ = url;
    emit bindingChanged();
}

void HandOffControl::setRefused(bool refused) {
    if (refused == refused_) return;
    refused_ = refused;
    emit refusedChanged();
}

void HandOffControl::perform() {
    const SceneHost* host = SceneHost::of(this);
    if (host && host->externalApps()) setRefused(!host->externalApps()->open(url_.toStdString()));
}

void HandOffControl::itemChange(ItemChange change, const ItemChangeData& value) {
    TapControl::itemChange(change, value);
    if (change == ItemVisibleHasChanged && !value.boolValue) setRefused(false);
}

QVariantList Contacts::phoneNumbers(const QStringList& texts) const {
    std::vector<std::string> utf8;
    for (const QString& text : texts) utf8.push_back(text.toStdString());
    QVariantList list;
    for (const PhoneNumber& number : phoneNumbersIn(utf8)) {
        list << QVariantMap{{QStringLiteral("shown"), QString::fromStdString(number.shown)},
                            {QStringLiteral("url"), QString::fromStdString(dialUrl(number))}};
    }
    return list;
}

QString Contacts::mapSearch(const QString& place) const {
    return QString::fromStdString(mapSearchUrl(place.toStdString()));
}

Overlay::Overlay(QQuickItem* parent) : QQuickItem(parent) {}

void Overlay::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged) {
        if (SceneHost* host = SceneHost::of(this)) host->overlayChanged();
    }
}

void BackKey::setTargets(const QVariantList& targets) {
    targets_ = targets;
    emit targetsChanged();
}

QList<TapControl*> BackKey::targetList() const {
    QList<TapControl*> list;
    for (const QVariant& target : targets_) {
        if (auto* control = qobject_cast<TapControl*>(target.value<QObject*>())) list << control;
    }
    return list;
}

void BackKey::setLeaves(bool leaves) {
    leaves_ = leaves;
    emit leavesChanged();
}

void TapControl::setPressed(bool pressed) {
    if (pressed_ == pressed) return;
    pressed_ = pressed;
    emit pressedChanged();
}

void TapControl::mousePressEvent(QMouseEvent* event) {
    setPressed(true);
    event->accept();
}

void TapControl::mouseReleaseEvent(QMouseEvent* event) {
    const bool inside = contains(event->position());
    const bool wasPressed = pressed_;
    setPressed(false);
    event->accept();
    if (wasPressed && inside) activate();
}

void TapControl::mouseUngrabEvent() {
    setPressed(false);
}

void TapControl::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            activate();
            break;
        default:
            QQuickItem::keyPressEvent(event);
    }
}

}  // namespace platform::qt
