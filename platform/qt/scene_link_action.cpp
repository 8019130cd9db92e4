/*
 * Hands the scene name it holds to the host when its control is triggered; without a host, nothing
 * happens.
 */
#include "platform/qt/scene_link_action.h"

#include "platform/qt/scene_host.h"

namespace platform::qt {

void SceneLinkAction::setScene(const QString& scene) {
    scene_ = scene;
    emit sceneChanged();
}

void SceneLinkAction::trigger(const Services& services) {
    if (services.host) services.host->openLink(scene_);
}

}  // namespace platform::qt
