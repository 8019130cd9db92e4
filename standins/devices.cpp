/*
 * Assembles one set of devices in which the speaker and the caller share a single clock.
 */
#include "standins/devices.h"

#include "standins/recorded_apps.h"
#include "standins/recorded_clipboard.h"
#include "standins/silent_speaker.h"
#include "standins/virtual_clock.h"

namespace standins {

platform::qt::Devices devices() {
    platform::qt::Devices devices;
    auto clock = std::make_unique<VirtualClock>();
    // The speaker takes a reference to the clock object; the move below passes on ownership
    // without relocating it.
    devices.speaker = std::make_unique<SilentSpeaker>(*clock);
    devices.clock = std::move(clock);
    devices.apps = std::make_unique<RecordedApps>();
    devices.clipboard = std::make_unique<RecordedClipboard>();
    return devices;
}

}  // namespace standins
