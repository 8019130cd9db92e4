#include "platform/qt/scroll.h"

#include <algorithm>
#include <cmath>

namespace platform::qt {

void scrollIntoView(QQuickItem* control) {
    for (QQuickItem* parent = control->parentItem(); parent; parent = parent->parentItem()) {
        if (!parent->inherits("QQuickFlickable")) continue;
        auto* content = parent->property("contentItem").value<QQuickItem*>();
        if (content == nullptr) continue;
        const QPointF centre =
            control->mapToItem(content, QPointF(control->width() / 2, control->height() / 2));
        // A Flickable scrolls over its content and the margins after it.
        const struct {
            const char* position;
            const char* extent;
            const char* endMargin;
            qreal centre;
            qreal view;
        } axes[] = {{"contentX", "contentWidth", "rightMargin", centre.x(), parent->width()},
                    {"contentY", "contentHeight", "bottomMargin", centre.y(), parent->height()}};
        for (const auto& axis : axes) {
            const qreal start = parent->property(axis.position).toReal();
            // Well inside the view, not on its edge, where a press may miss the window.
            const qreal margin = std::min<qreal>(8.0, axis.view / 4);
            if (axis.centre >= start + margin && axis.centre <= start + axis.view - margin)
                continue;
            const qreal end =
                std::max<qreal>(0.0, parent->property(axis.extent).toReal() +
                                         parent->property(axis.endMargin).toReal() - axis.view);
            // On a whole pixel, where the view settles anyway (and text is sharp).
            parent->setProperty(
                axis.position,
                std::clamp<qreal>(std::round(axis.centre - axis.view / 2), 0.0, end));
        }
    }
}

namespace {
// Children before their parents: a positioner lays out children whose sizes are final.
void polishTree(QQuickItem* item) {
    if (!item->isVisible()) return;
    for (QQuickItem* child : item->childItems()) polishTree(child);
    item->ensurePolished();
}
}  // namespace

void settleLayout(QQuickItem* root) {
    if (root == nullptr) return;
    // A layout may change a size that an outer layout depends on; a second pass
    // settles what the first one moved.
    polishTree(root);
    polishTree(root);
}

}  // namespace platform::qt
