#pragma once

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace app {

// Every gallery thumbnail, decoded off the GUI thread and held for the window's life
// (scenes/components/ThumbnailKeep.qml), at the size the galleries show on `window`
// as it is resized: a page's switch then decodes none. Made now; null where the
// component fails. The item's `ready` tells when all are decoded.
QQuickItem* keepThumbnails(QQuickWindow& window, QQmlEngine& engine);
// The same, once `window`'s first frame is on the screen.
void keepThumbnailsSoon(QQuickWindow& window, QQmlEngine& engine);

}  // namespace app
