#include "platform/qt/overlay.h"

#include "platform/qt/window_focus.h"

namespace platform::qt {

Overlay::Overlay(QQuickItem* parent) : QQuickItem(parent) {}

void Overlay::classBegin() {
    QQuickItem::classBegin();
    services_ = SceneEngine::servicesFor(this);
}

void Overlay::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && services_ && services_->focus)
        services_->focus->overlayChanged();
}

}  // namespace platform::qt
