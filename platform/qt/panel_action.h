#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include "platform/qt/control_action.h"

namespace platform::qt {

// Shows or hides a panel of the scene (an Overlay) that no controller of the system
// holds: the menus' search and emergency panels.
class PanelAction : public platform::qt::ControlAction {
    Q_OBJECT
    QML_NAMED_ELEMENT(ShowPanel)
    Q_PROPERTY(QQuickItem* panel READ panel WRITE setPanel NOTIFY bindingChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY bindingChanged)

  public:
    using ControlAction::ControlAction;

    QQuickItem* panel() const { return panel_; }
    void setPanel(QQuickItem* panel);
    bool shown() const { return shown_; }
    void setShown(bool shown);

    void trigger(const Services& services) override;
    QString operationName() const override {
        return shown_ ? QStringLiteral("showPanel") : QStringLiteral("hidePanel");
    }

  signals:
    void bindingChanged();

  private:
    QPointer<QQuickItem> panel_;
    bool shown_ = true;
};

}  // namespace platform::qt
