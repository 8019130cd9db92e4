#pragma once

#include "platform/qt/session.h"

namespace standins {

// The devices the tools and tests run the guide on: a virtual clock, which moves only
// when told to; a silent speaker on it (SilentSpeaker); external apps that keep what
// they are handed and have none (RecordedApps); a clipboard that keeps what it is
// given (RecordedClipboard).
platform::qt::Devices devices();

}  // namespace standins
