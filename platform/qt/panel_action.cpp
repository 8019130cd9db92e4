#include "platform/qt/panel_action.h"

#include "platform/qt/scene_host.h"

namespace platform::qt {

void PanelAction::setPanel(QQuickItem* panel) {
    panel_ = panel;
    emit bindingChanged();
}

void PanelAction::setShown(bool shown) {
    shown_ = shown;
    emit bindingChanged();
}

void PanelAction::trigger(const Services& services) {
    if (panel_ == nullptr) return;
    panel_->setVisible(shown_);
    // Focus follows the overlay once the tap is over, as after an operation.
    if (services.host) emit services.host->stepDone();
}

}  // namespace platform::qt
