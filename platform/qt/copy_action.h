#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include "platform/qt/control_action.h"

namespace platform::qt {

// Puts `text` on the device's clipboard, byte for byte, for the visitor to paste into
// another app (a telephone number where no app takes calls, a place's name). `copied`
// is true from a tap until the control is hidden or its text changes.
class CopyAction : public platform::qt::ControlAction {
    Q_OBJECT
    QML_NAMED_ELEMENT(Copy)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool copied READ copied NOTIFY copiedChanged)

  public:
    using ControlAction::ControlAction;

    QString text() const { return text_; }
    void setText(const QString& text);
    bool copied() const { return copied_; }

    void trigger(const Services& services) override;
    void controlHidden() override { setCopied(false); }
    QString operationName() const override { return QStringLiteral("copy"); }

  signals:
    void textChanged();
    void copiedChanged();

  private:
    void setCopied(bool copied);
    QString text_;
    bool copied_ = false;
};

}  // namespace platform::qt
