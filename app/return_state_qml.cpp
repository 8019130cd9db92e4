/*
 * Fetches the pending return state as the component completes, by when `panel` has been assigned;
 * where no TopicNavigation serves the scene, or the state is empty, nothing changes.
 */
#include "app/return_state_qml.h"

#include "app/topic_navigation.h"

namespace app {

void ReturnState::setPanel(QQuickItem* panel) {
    panel_ = panel;
    emit panelChanged();
}

void ReturnState::classBegin() {
    const platform::qt::Services* services = platform::qt::SceneEngine::servicesFor(this);
    navigation_ = services ? qobject_cast<TopicNavigation*>(services->navigation) : nullptr;
}

void ReturnState::componentComplete() {
    if (navigation_ == nullptr) return;
    state_ = navigation_->takeReturnState();
    if (state_.isEmpty()) return;
    emit stateChanged();
    if (panel_) panel_->setVisible(true);
}

}  // namespace app
