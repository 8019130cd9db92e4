#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include "platform/qt/control_action.h"

namespace platform::qt {

// Opens a scene of the catalogue by name, as an operation of the system would: for
// example a page's return control, which opens the page afresh.
class SceneLinkAction : public platform::qt::ControlAction {
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneLink)
    Q_PROPERTY(QString scene READ scene WRITE setScene NOTIFY sceneChanged)

  public:
    using ControlAction::ControlAction;

    QString scene() const { return scene_; }
    void setScene(const QString& scene);

    void trigger(const Services& services) override;
    QString operationName() const override { return QStringLiteral("open"); }

  signals:
    void sceneChanged();

  private:
    QString scene_;
};

}  // namespace platform::qt
