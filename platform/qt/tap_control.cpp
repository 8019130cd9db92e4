/*
 * Leads a mouse release, Space, Return, Enter and direct calls into one path, activate(), which
 * triggers the control's action with the engine's services. Those services arrive in classBegin;
 * while they are null, activate() does nothing. Pressed state and the focus mark emit their
 * signals only when the value really changes.
 */
#include "platform/qt/tap_control.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/qt/input_mode.h"
#include "platform/qt/window_focus.h"

namespace platform::qt {

TapControl::TapControl(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
}

void TapControl::setAction(ControlAction* action) {
    if (action == action_) return;
    action_ = action;
    emit actionChanged();
}

// The window's focus hears of the control before the action runs, while whatever the action may
// change still stands.
void TapControl::activate() {
    if (!actionable() || action_ == nullptr || services_ == nullptr) return;
    if (services_->focus) services_->focus->noteActivated(this);
    action_->trigger(*services_);
}

void TapControl::classBegin() {
    QQuickItem::classBegin();
    services_ = SceneEngine::servicesFor(this);
}

// Walks depth first, a parent before its children. Hidden and disabled controls are listed too, so
// actionable() is a separate question for the caller.
std::vector<TapControl*> TapControl::under(QQuickItem* root) {
    std::vector<TapControl*> out;
    auto collect = [&out](auto& self, QQuickItem* item) -> void {
        if (auto* control = qobject_cast<TapControl*>(item)) out.push_back(control);
        for (QQuickItem* child : item->childItems()) self(self, child);
    };
    if (root) collect(collect, root);
    return out;
}

void TapControl::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // Hidden (with what holds it), or covered by an overlay: the visitor has left it.
    if (action_ == nullptr) return;
    if (change == ItemVisibleHasChanged && !value.boolValue) action_->controlHidden();
    if (change == ItemEnabledHasChanged && !value.boolValue) action_->controlCovered();
}

bool TapControl::focusVisible() const {
    return focusVisible_;
}

// Depends on the input mode as well as on focus, so it must also be called when the keyboard comes
// into or goes out of use while focus stays put.
void TapControl::updateFocusVisible() {
    const bool visible =
        hasActiveFocus() && services_ && services_->input && services_->input->keyboardInUse();
    if (visible == focusVisible_) return;
    focusVisible_ = visible;
    emit focusVisibleChanged();
}

void TapControl::focusInEvent(QFocusEvent* event) {
    QQuickItem::focusInEvent(event);
    if (services_ && services_->focus) services_->focus->noteFocus(this, event->reason());
    updateFocusVisible();
}

void TapControl::focusOutEvent(QFocusEvent* event) {
    QQuickItem::focusOutEvent(event);
    updateFocusVisible();
}

void TapControl::setPressed(bool pressed) {
    if (pressed_ == pressed) return;
    pressed_ = pressed;
    emit pressedChanged();
}

void TapControl::mousePressEvent(QMouseEvent* event) {
    setPressed(true);
    event->accept();
}

// The pressed state is read before it is cleared. On a control 100 wide, a release at x = 120
// clears it without activating.
void TapControl::mouseReleaseEvent(QMouseEvent* event) {
    const bool inside = contains(event->position());
    const bool wasPressed = pressed_;
    setPressed(false);
    event->accept();
    if (wasPressed && inside) activate();
}

// Something else took the pointer, such as a Flickable that began to scroll: with the pressed
// state cleared, no later release can activate.
void TapControl::mouseUngrabEvent() {
    setPressed(false);
}

void TapControl::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            activate();
            break;
        default:
            QQuickItem::keyPressEvent(event);
    }
}

}  // namespace platform::qt
