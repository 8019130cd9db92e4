/*
 * Once the QML object is complete, takes the state the host holds for it and shows the panel only
 * if that state is not empty; classBegin() must have found the services first.
 */
#include "platform/qt/return_state.h"

#include "platform/qt/scene_host.h"

namespace platform::qt {

void ReturnState::setPanel(QQuickItem* panel) {
    panel_ = panel;
    emit panelChanged();
}

void ReturnState::classBegin() {
    services_ = SceneEngine::servicesFor(this);
}

void ReturnState::componentComplete() {
    if (services_ == nullptr || services_->host == nullptr) return;
    state_ = services_->host->takeReturnState();
    if (state_.isEmpty()) return;
    emit stateChanged();
    if (panel_) panel_->setVisible(true);
}

}  // namespace platform::qt
