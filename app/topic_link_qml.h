#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include "platform/qt/control_action.h"

namespace app {

// Opens a page's scene and then one of its topics, through the system's own opening
// of scenes and the page controller's topic operation, as the visitor's taps would; the
// back key on that page then comes back to the scene it was opened from, which is
// handed `returnState` (what it showed: a search's query). The on-screen keyboard
// closes. (TopicNavigation does the navigation.)
class TopicLinkAction : public platform::qt::ControlAction {
    Q_OBJECT
    QML_NAMED_ELEMENT(TopicLink)
    Q_PROPERTY(QString scene READ scene WRITE setScene NOTIFY bindingChanged)
    Q_PROPERTY(QString className READ className WRITE setClassName NOTIFY bindingChanged)
    Q_PROPERTY(QString operation READ operation WRITE setOperation NOTIFY bindingChanged)
    Q_PROPERTY(QString returnState READ returnState WRITE setReturnState NOTIFY bindingChanged)

  public:
    using ControlAction::ControlAction;

    QString scene() const { return scene_; }
    void setScene(const QString& scene);
    QString className() const { return className_; }
    void setClassName(const QString& name);
    QString operation() const { return operation_; }
    void setOperation(const QString& operation);
    QString returnState() const { return returnState_; }
    void setReturnState(const QString& state);

    void trigger(const platform::qt::Services& services) override;
    QString operationName() const override { return QStringLiteral("openTopic"); }

  signals:
    void bindingChanged();

  private:
    QString scene_;
    QString className_;
    QString operation_;
    QString returnState_;
};

}  // namespace app
