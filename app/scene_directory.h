#pragma once

#include <QString>
#include <optional>

#include "platform/qt/session.h"

// The guide's own scenes, as the platform needs to know them.
platform::qt::SceneDirectory guideScenes();

// The scenes that have no file of their own, made from the catalogue: a category
// page's, a TopicPage of its class, and a main menu's, a MainMenu in its language.
std::optional<platform::qt::SceneSource> composedScene(const QString& name);
