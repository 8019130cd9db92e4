#pragma once

#include "platform/class_registry.h"

// Every controller class of the guide, registered once.
const platform::ClassRegistry& guideClasses();
