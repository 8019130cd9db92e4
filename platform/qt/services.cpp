/*
 * Keeps an engine's services, copied in once, for scene objects to find through their engine.
 */
#include "platform/qt/services.h"

#include <stdexcept>

namespace platform::qt {

void SceneEngine::provide(const Services& services) {
    if (provided_) throw std::logic_error("an engine's services are given once");
    services_ = services;
    provided_ = true;
}

const Services* SceneEngine::servicesFor(const QObject* sceneObject) {
    // A plain QQmlEngine, or none, fails the cast.
    const auto* engine = qobject_cast<const SceneEngine*>(qmlEngine(sceneObject));
    return engine ? &engine->services_ : nullptr;
}

}  // namespace platform::qt
