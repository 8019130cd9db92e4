#pragma once

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QString>

#include "platform/qt/control_action.h"

namespace app {

class TopicNavigation;

// Goes back from a page that a TopicLink opened to the scene it was opened from, as the
// back key does there: `available` while the running scene is such a page.
class ReturnToOriginAction : public platform::qt::ControlAction, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(ReturnToOrigin)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)

  public:
    using ControlAction::ControlAction;

    bool available() const { return available_; }

    void classBegin() override;
    void componentComplete() override;
    void trigger(const platform::qt::Services& services) override;
    QString operationName() const override { return QStringLiteral("returnToOrigin"); }

  signals:
    void availableChanged();

  private:
    TopicNavigation* navigation_ = nullptr;
    bool available_ = false;
};

}  // namespace app
