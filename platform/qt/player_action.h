#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QVariantMap>

#include "platform/qt/control_action.h"

namespace platform::qt {

// A step of one of the scene's players (the film's, the reading voice's) that no
// controller of the system holds: play or pause, full screen, back and on. A tap emits
// `triggered`, which the player takes; `state` is what the tools list of the player
// beside the control (playing, where it is, full screen).
class PlayerAction : public platform::qt::ControlAction {
    Q_OBJECT
    QML_NAMED_ELEMENT(PlayerStep)
    // The step's name, as the tools match it: "playPause", "fullScreen", …
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY bindingChanged)
    Q_PROPERTY(QVariantMap state READ state WRITE setState NOTIFY bindingChanged)

  public:
    using ControlAction::ControlAction;

    QString name() const { return name_; }
    void setName(const QString& name);
    QVariantMap state() const { return state_; }
    void setState(const QVariantMap& state);

    void trigger(const Services& services) override;
    QString operationName() const override { return name_; }

  signals:
    void bindingChanged();
    void triggered();

  private:
    QString name_;
    QVariantMap state_;
};

}  // namespace platform::qt
