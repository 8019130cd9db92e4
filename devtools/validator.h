#pragma once

#include <QStringList>

#include "platform/class_registry.h"
#include "platform/qt/session.h"

namespace devtools {

using platform::ClassRegistry;
using platform::qt::SceneDirectory;
using platform::qt::Session;

struct CheckReport {
    QStringList problems;
    int scenes = 0;
    int controls = 0;
    QStringList reached;  // scenes reached by real taps (and waits) from the start scene
};

// Checks every packaged scene against the registered controller classes, that every
// operation of every class is bound to some control, and that a crawl with real taps
// from the start scene reaches every scene of the catalogue. Needs a virtual clock.
CheckReport checkScenes(Session& session, const ClassRegistry& registry);

// The scene files packaged under the directory's prefix.
QStringList packagedSceneFiles(const SceneDirectory& directory);

}  // namespace devtools
