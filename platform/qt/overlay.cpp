#include "platform/qt/overlay.h"

#include "platform/qt/window_focus.h"

namespace platform::qt {

Overlay::Overlay(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &Overlay::opaqueChanged, this, [this] { cover(opaque_ && isVisible()); });
}

Overlay::~Overlay() {
    cover(false);
}

namespace {

// How many shown overlays cover an item, and the opacity it had before the first: two
// viewers are both shown for a moment while one hands over to the other.
constexpr const char* kCoverCount = "_overlayCovers";
constexpr const char* kCoveredOpacity = "_overlayCoveredOpacity";

}  // namespace

// Everything drawn before this overlay, up to the window's root: the earlier siblings of
// the overlay and of each of its ancestors (items stack by z, then by order).
void Overlay::cover(bool covering) {
    for (const QPointer<QQuickItem>& item : covered_) {
        if (!item) continue;
        const int covers = item->property(kCoverCount).toInt() - 1;
        item->setProperty(kCoverCount, covers);
        if (covers == 0) item->setOpacity(item->property(kCoveredOpacity).toReal());
    }
    covered_.clear();
    if (!covering) return;
    for (QQuickItem* above = this; above->parentItem() != nullptr; above = above->parentItem()) {
        const QList<QQuickItem*> siblings = above->parentItem()->childItems();
        for (QQuickItem* sibling : siblings) {
            if (sibling == above) break;
            if (!sibling->isVisible() || sibling->z() > above->z()) continue;
            const int covers = sibling->property(kCoverCount).toInt();
            if (covers == 0) {
                if (sibling->opacity() == 0) continue;
                sibling->setProperty(kCoveredOpacity, sibling->opacity());
                sibling->setOpacity(0);
            }
            sibling->setProperty(kCoverCount, covers + 1);
            covered_.emplace_back(sibling);
        }
    }
}

void Overlay::classBegin() {
    QQuickItem::classBegin();
    services_ = SceneEngine::servicesFor(this);
}

void Overlay::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue) emit opening();
    if (change == ItemVisibleHasChanged && opaque_) cover(value.boolValue);
    if (change == ItemVisibleHasChanged && services_ && services_->focus)
        services_->focus->overlayChanged(value.boolValue ? nullptr : this);
}

}  // namespace platform::qt
