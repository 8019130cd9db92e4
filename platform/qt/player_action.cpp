/*
 * Stores a player step's name and state for bindings, signalling only real changes, and turns a
 * trigger into a signal without using the services.
 */
#include "platform/qt/player_action.h"

namespace platform::qt {

void PlayerAction::setName(const QString& name) {
    if (name == name_) return;
    name_ = name;
    emit bindingChanged();
}

void PlayerAction::setState(const QVariantMap& state) {
    if (state == state_) return;
    state_ = state;
    emit bindingChanged();
}

void PlayerAction::trigger(const Services&) {
    emit triggered();
}

}  // namespace platform::qt
