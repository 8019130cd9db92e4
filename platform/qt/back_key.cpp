/*
 * Filters a window's key presses and turns back and Escape into a back step. The handler given to
 * setFirst() is asked first, then the scene's BackKey, which activates its first visible target.
 * Both keys are consumed whatever comes of them; other events pass on.
 */
#include "platform/qt/back_key.h"

#include <QKeyEvent>

#include "platform/qt/tap_control.h"

namespace platform::qt {

void BackKey::setTargets(const QVariantList& targets) {
    targets_ = targets;
    emit targetsChanged();
}

QList<TapControl*> BackKey::targetList() const {
    QList<TapControl*> list;
    for (const QVariant& target : targets_) {
        if (auto* control = qobject_cast<TapControl*>(target.value<QObject*>())) list << control;
    }
    return list;
}

void BackKey::setLeaves(bool leaves) {
    leaves_ = leaves;
    emit leavesChanged();
}

bool BackKey::press() {
    for (TapControl* target : targetList()) {
        if (target != nullptr && target->isVisible()) {
            target->activate();
            return true;
        }
    }
    // With no target shown, true means the press is used up and the app stays.
    return !leaves_;
}

BackKeys::BackKeys(QWindow& window) : window_(window) {
    window_.installEventFilter(this);
}

bool BackKeys::back() {
    if (first_ && first_()) return true;
    // `key_` turns null by itself when the scene's BackKey is destroyed; that counts as handled,
    // so nothing leaves.
    return key_ == nullptr || key_->press();
}

bool BackKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Back:
            if (!back()) emit leaveRequested();
            return true;
        case Qt::Key_Escape:
            back();
            return true;
        default:
            return QObject::eventFilter(watched, event);
    }
}

}  // namespace platform::qt
