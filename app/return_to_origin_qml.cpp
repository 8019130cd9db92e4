/*
 * Mirrors the navigation's returnsToOrigin() in `available`, which stays false until the first
 * returnChanged, and passes a trigger on to the navigation.
 */
#include "app/return_to_origin_qml.h"

#include "app/topic_navigation.h"

namespace app {

void ReturnToOriginAction::classBegin() {
    const platform::qt::Services* services = platform::qt::SceneEngine::servicesFor(this);
    navigation_ = services ? qobject_cast<TopicNavigation*>(services->navigation) : nullptr;
}

void ReturnToOriginAction::componentComplete() {
    if (navigation_ == nullptr) return;
    // Whether the scene is such a page is known once it is ready.
    connect(navigation_, &TopicNavigation::returnChanged, this, [this] {
        // returnChanged may come with the answer unchanged; availableChanged is sent just when it
        // flips.
        const bool available = navigation_->returnsToOrigin();
        if (available == available_) return;
        available_ = available;
        emit availableChanged();
    });
}

void ReturnToOriginAction::trigger(const platform::qt::Services& services) {
    if (auto* navigation = qobject_cast<TopicNavigation*>(services.navigation))
        navigation->returnToOrigin();
}

}  // namespace app
