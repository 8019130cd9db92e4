#pragma once

#include "platform/qt/session.h"

// The guide's own scenes, as the platform needs to know them.
platform::qt::SceneDirectory guideScenes();
