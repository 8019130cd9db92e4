/*
 * Clears the bound item through its `text` property and focuses it; with no item, or one already
 * destroyed, a tap does nothing.
 */
#include "platform/qt/clear_field_action.h"

namespace platform::qt {

void ClearFieldAction::setField(QQuickItem* field) {
    field_ = field;
    emit bindingChanged();
}

void ClearFieldAction::trigger(const Services&) {
    if (field_ == nullptr) return;
    field_->setProperty("text", QString());
    field_->forceActiveFocus();
}

}  // namespace platform::qt
