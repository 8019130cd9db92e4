/*
 * Watches a window's events without consuming any, and turns key and pointer presses into one
 * flag.
 */
#include "platform/qt/input_mode.h"

#include <QKeyEvent>

namespace platform::qt {

InputMode::InputMode(QWindow& window) : window_(window) {
    window_.installEventFilter(this);
}

bool InputMode::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Back) set(true);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
            set(false);
            break;
        default:
            break;
    }
    // Passed on in each case, so the window still gets the key or press that changed the mode.
    return QObject::eventFilter(watched, event);
}

void InputMode::set(bool keyboardInUse) {
    // Held keys and repeated taps end here, so the signal marks real changes only.
    if (keyboardInUse_ == keyboardInUse) return;
    keyboardInUse_ = keyboardInUse;
    emit keyboardInUseChanged();
}

}  // namespace platform::qt
