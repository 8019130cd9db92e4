#pragma once

#include <QString>
#include <QStringList>

#include "platform/qt/session.h"

namespace devtools {

using platform::qt::Session;

// Writes a PNG of every scene of the catalogue, and of every state that taps reach
// within a scene (an open panel, a topic, a picture), into `dir`. Returns the files.
QStringList writeTour(Session& session, const QString& dir);

}  // namespace devtools
