#pragma once

#include "platform/qt/session.h"

namespace devtools {

// Lets time pass in the session, running the timed steps that fall due and the switches
// they ask for: on a virtual clock at once, otherwise in real time.
void waitSeconds(platform::qt::Session& session, double seconds);

}  // namespace devtools
