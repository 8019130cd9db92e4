/*
 * Keeps `available` in step with the host's answer after each build, and asks the host to go back
 * when triggered.
 */
#include "platform/qt/return_to_origin_action.h"

#include "platform/qt/scene_host.h"

namespace platform::qt {

void ReturnToOriginAction::classBegin() {
    services_ = SceneEngine::servicesFor(this);
}

void ReturnToOriginAction::componentComplete() {
    if (services_ == nullptr || services_->host == nullptr) return;
    // The host names the scene once it is built.
    SceneHost* host = services_->host;
    connect(host, &SceneHost::sceneBuilt, this, [this, host] {
        const bool available = host->returnsToOrigin();
        // Successive scenes often give the same answer, so the signal goes out only when it
        // differs from the last.
        if (available == available_) return;
        available_ = available;
        emit availableChanged();
    });
}

void ReturnToOriginAction::trigger(const Services& services) {
    if (services.host) services.host->returnToOrigin();
}

}  // namespace platform::qt
