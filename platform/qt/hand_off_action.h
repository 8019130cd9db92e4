#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include "platform/qt/control_action.h"

namespace platform::qt {

// Hands an address to one of the visitor's own apps: "tel:…" to the dialer,
// "geo:0,0?q=…" to the maps app. The guide sends nothing itself. Where the device has
// no app for it, `refused` is true until the control is hidden.
class HandOffAction : public platform::qt::ControlAction {
    Q_OBJECT
    QML_NAMED_ELEMENT(HandOff)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(bool refused READ refused NOTIFY refusedChanged)

  public:
    using ControlAction::ControlAction;

    QString url() const { return url_; }
    void setUrl(const QString& url);
    bool refused() const { return refused_; }

    void trigger(const Services& services) override;
    void controlHidden() override { setRefused(false); }
    QString operationName() const override { return QStringLiteral("handOff"); }

  signals:
    void urlChanged();
    void refusedChanged();

  private:
    void setRefused(bool refused);
    QString url_;
    bool refused_ = false;
};

}  // namespace platform::qt
