#pragma once

#include "platform/class_registry.h"

// Adds every controller class of the guide (the shell's and the pages') to `registry`.
// The tests build their registries on it, adding fixture classes of their own.
void registerGuideClasses(platform::ClassRegistry& registry);

// Every controller class of the guide, registered once.
const platform::ClassRegistry& guideClasses();
