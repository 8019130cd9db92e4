#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include "platform/qt/control_action.h"
#include "platform/qt/scene_controller.h"

namespace platform::qt {

// Calls one operation of a controller of its scene through the dispatcher.
// (Each kind names its base in full: Qt's type registration reads it as written.)
class OperationAction : public platform::qt::ControlAction {
    Q_OBJECT
    QML_NAMED_ELEMENT(Operation)
    Q_PROPERTY(platform::qt::SceneController* controller READ controller WRITE setController NOTIFY
                   bindingChanged)
    Q_PROPERTY(QString operation READ operation WRITE setOperation NOTIFY bindingChanged)

  public:
    using ControlAction::ControlAction;

    SceneController* controller() const { return controller_; }
    void setController(SceneController* controller);
    QString operation() const { return operation_; }
    void setOperation(const QString& operation);

    void trigger(const Services& services) override;
    QString operationName() const override { return operation_; }

  signals:
    void bindingChanged();

  private:
    SceneController* controller_ = nullptr;
    QString operation_;
};

}  // namespace platform::qt
