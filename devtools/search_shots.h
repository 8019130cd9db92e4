#pragma once

#include <QQuickItem>
#include <QString>
#include <functional>

#include "platform/qt/session.h"

namespace devtools {

// The field of the running scene's search panel while it is shown; null otherwise.
QQuickItem* searchField(platform::qt::Session& session);

// Opens the running menu's search panel and types `text` into its field as an input
// method commits it; false where the scene has no search panel.
bool typeSearch(platform::qt::Session& session, const QString& text);

// The menus' search panel with results in each language, for a typo, for a word of
// another language, for an emergency word and with none, and the emergency panel: each
// state shown, then `shoot(scene, label)` called.
void shootSearches(platform::qt::Session& session,
                   const std::function<void(const QString& scene, const QString& label)>& shoot);

}  // namespace devtools
