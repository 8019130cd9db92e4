#pragma once

#include <QQuickItem>

namespace platform::qt {

// Scrolls every Flickable around the item so that its centre is well inside the
// view: as a visitor scrolls before tapping it, and as keyboard focus moving onto it
// brings it into view.
void scrollIntoView(QQuickItem* item);

// Lays out the items under `root` (polish) so that geometry is final, without rendering.
void settleLayout(QQuickItem* root);

}  // namespace platform::qt
