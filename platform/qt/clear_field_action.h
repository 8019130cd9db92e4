#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include "platform/qt/control_action.h"

namespace platform::qt {

// Empties a text field (its `text`) and gives it focus again: the search field's clear
// control.
class ClearFieldAction : public platform::qt::ControlAction {
    Q_OBJECT
    QML_NAMED_ELEMENT(ClearField)
    Q_PROPERTY(QQuickItem* field READ field WRITE setField NOTIFY bindingChanged)

  public:
    using ControlAction::ControlAction;

    QQuickItem* field() const { return field_; }
    void setField(QQuickItem* field);

    void trigger(const Services& services) override;
    QString operationName() const override { return QStringLiteral("clearField"); }

  signals:
    void bindingChanged();

  private:
    QPointer<QQuickItem> field_;
};

}  // namespace platform::qt
