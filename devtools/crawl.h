#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "platform/qt/session.h"

namespace devtools {

using platform::qt::Session;

// A way into one state of a scene: open it afresh, then tap these controls (by
// index in tree order) one after the other, none of which switched scenes.
struct TapPath {
    QString scene;
    std::vector<int> taps;
    QString label;  // the operations tapped, joined by "+"
};

// Rebuilds the scene and replays the path; false if the path no longer holds.
bool replay(Session& session, const TapPath& path);

// Walks every state of `scene` that taps reach without leaving it, up to `depth`
// taps deep. Each action (an operation of a controller, or a link to a scene) is
// tried once, from the first state that shows a control for it. `onState` sees each state
// left open in the session; `onSwitch` each scene that a tap switched to.
void walkScene(Session& session, const QString& scene, int depth,
               const std::function<void(const TapPath&)>& onState,
               const std::function<void(const TapPath&, const QString&)>& onSwitch);

// Opens the page scene afresh and taps its topic at `position` (from 0, in its class's
// order); false where the page or the topic is not there.
bool openTopic(Session& session, const QString& page, int position = 0);

}  // namespace devtools
