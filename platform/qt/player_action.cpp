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

ActionInfo PlayerAction::describe(const SceneHost&) const {
    return {{}, name_, name_, name_, QJsonObject::fromVariantMap(state_)};
}

QString PlayerAction::problem(int index, const SceneHost&, const QStringList&) const {
    return name_.isEmpty() ? QStringLiteral("player control %1 names no step").arg(index)
                           : QString();
}

}  // namespace platform::qt
