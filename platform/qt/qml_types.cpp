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
    if (name == className_) return;
    className_ = name;
    emit classNameChanged();
}

void SceneController::setFields(const QJSValue& fields) {
    fields_ = fields;
    emit fieldsChanged();
}

void SceneController::classBegin() {
    services_ = SceneEngine::servicesFor(this);
}

const ClassInfo* SceneController::classInfo() const {
    if (services_ == nullptr || services_->classes == nullptr) return nullptr;
    return services_->classes->find(className_.toStdString());
}

QVariantList SceneController::textOperations() const {
    QVariantList list;
    const ClassInfo* cls = classInfo();
    if (cls == nullptr) return list;
    for (const OperationInfo& op : cls->operations) {
        if (op.texts.empty()) continue;
        QStringList slotNames;
        for (const std::string& text : op.texts) slotNames << QString::fromStdString(text);
        list << QVariantMap{{QStringLiteral("operation"), QString::fromStdString(op.name)},
                            {QStringLiteral("slots"), slotNames}};
    }
    return list;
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

void TapControl::classBegin() {
    QQuickItem::classBegin();
    services_ = SceneEngine::servicesFor(this);
}

std::vector<TapControl*> TapControl::under(QQuickItem* root) {
    std::vector<TapControl*> out;
    auto collect = [&out](auto& self, QQuickItem* item) -> void {
        if (auto* control = qobject_cast<TapControl*>(item)) out.push_back(control);
        for (QQuickItem* child : item->childItems()) self(self, child);
    };
    if (root) collect(collect, root);
    return out;
}

void TapControl::perform() {
    if (services_ && services_->host) services_->host->invoke(controller_, operation_);
}

bool TapControl::focusVisible() const {
    return focusVisible_;
}

void TapControl::updateFocusVisible() {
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

void SceneLink::setScene(const QString& scene) {
    scene_ = scene;
    emit sceneChanged();
}

void SceneLink::perform() {
    if (services() && services()->host) services()->host->openLink(scene_);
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
    return services() && services()->narrator &&
           services()->narrator->stateOf(reader_) == Narrator::State::Speaking;
}

bool ListenControl::noVoice() const {
    return services() && services()->narrator &&
           services()->narrator->stateOf(reader_) == Narrator::State::NoVoice;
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
    Narrator* narrator = services() ? services()->narrator : nullptr;
    if (!narrator || narrator->stateOf(reader_) == Narrator::State::Idle) return;
    narrator->stop(reader_);
    emit listenStateChanged();
}

void ListenControl::perform() {
    Narrator* narrator = services() ? services()->narrator : nullptr;
    if (!narrator) return;
    if (reader_ == Narrator::kNoReader) reader_ = narrator->enroll();
    std::vector<std::string> texts;
    for (const QString& text : shownTexts()) texts.push_back(text.toStdString());
    narrator->toggle(reader_, texts, language_.toStdString(),
                     [self = QPointer<ListenControl>(this)] {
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
    if (services() && services()->apps) setRefused(!services()->apps->open(url_.toStdString()));
}

void HandOffControl::itemChange(ItemChange change, const ItemChangeData& value) {
    TapControl::itemChange(change, value);
    if (change == ItemVisibleHasChanged && !value.boolValue) setRefused(false);
}

Overlay::Overlay(QQuickItem* parent) : QQuickItem(parent) {}

void Overlay::classBegin() {
    QQuickItem::classBegin();
    services_ = SceneEngine::servicesFor(this);
}

void Overlay::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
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
