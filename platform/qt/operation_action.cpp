/*
 * Keeps a controller and an operation name set from scene data and hands both to the scene host on
 * a tap; without a host nothing happens.
 */
#include "platform/qt/operation_action.h"

#include "platform/qt/scene_host.h"

namespace platform::qt {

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

}  // namespace platform::qt
