#include "platform/qt/qml_types.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/qt/scene_host.h"

namespace platform::qt {

void SceneController::setClassName(const QString& name) {
    className_ = name;
    emit declarationChanged();
}

void SceneController::setFields(const QJSValue& fields) {
    fields_ = fields;
    emit declarationChanged();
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
    if (SceneHost* host = SceneHost::of(this)) host->invoke(controller_, operation_);
}

void SceneLink::setScene(const QString& scene) {
    scene_ = scene;
    emit sceneChanged();
}

void SceneLink::activate() {
    if (SceneHost* host = SceneHost::of(this)) host->openLink(scene_);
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
