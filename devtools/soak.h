#pragma once

#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>

#include "platform/qt/session.h"

namespace devtools {

using platform::qt::Session;

struct SoakReport {
    long long actions = 0;  // taps, waits, opens and back keys, in all
    long long taps = 0;
    long long switches = 0;
    std::map<QString, long long> visits;  // scene name → times it was switched to
    QStringList warnings;                 // every warning Qt or the guide logged
};

// Told after each action, with the report so far (the benchmark reads memory there).
using SoakProgress = std::function<void(const SoakReport&)>;

// From the start scene, does `actions` random things a visitor could do: mostly taps
// on shown controls, with waits on the virtual clock, back keys and the occasional
// open of a random catalogue scene. The same seed does the same things. Needs a
// virtual clock. Packaged scene data is sound, so any warning logged is a fault.
SoakReport soak(Session& session, long long actions, std::uint64_t seed,
                const SoakProgress& progress = {});

}  // namespace devtools
