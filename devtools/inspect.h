#pragma once

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>

#include "platform/qt/session.h"

namespace devtools {

using platform::qt::Session;

// What a screen reader and a visitor's eye get of the running scene, for the driver
// and the accessibility checks.

// The control's accessible role and name and its rectangle on the window.
QJsonObject accessibleJson(QQuickItem* control);

// Every shown text of the scene: its text, rectangle on the window, colour, and
//  - "background": the colour most of its rectangle is drawn in, where the whole
//    rectangle is on the window and not covered (null otherwise);
//  - "covered": true where something drawn after it (an open panel, a picture)
//    covers it;
//  - "contrast": the ratio of the two;
//  - "role" and "name": what a screen reader reads, where it reads the text itself;
//  - "inControl": true inside a control, whose own name is read instead;
//  - "cut": true where the text is elided, runs past its own width, or out of what
//    shows it: a clipping item it stands in (an input, a frame), the whole content of
//    the list it scrolls in, or the window (or a list's view out of them).
QJsonArray shownTextsJson(Session& session);

// WCAG contrast ratio of two opaque colours, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

}  // namespace devtools
