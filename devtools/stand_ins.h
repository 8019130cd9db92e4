#pragma once

#include "platform/qt/session.h"

namespace devtools {

// The devices the tools and tests run the guide on: a virtual clock, which moves only
// when told to; a silent speaker on it (standins::SilentSpeaker); external apps that
// keep what they are handed and have none (standins::RecordedApps); a clipboard that
// keeps what it is given (standins::RecordedClipboard).
platform::qt::Devices standIns();

// Lets time pass in the session, running the timed steps that fall due and the switches
// they ask for: on a virtual clock at once, otherwise in real time.
void waitSeconds(platform::qt::Session& session, double seconds);

}  // namespace devtools
