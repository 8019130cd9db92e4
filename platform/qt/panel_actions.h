#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include "platform/qt/qml_types.h"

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
    ActionInfo describe(const SceneHost& host) const override;
    QString problem(int index, const SceneHost& host, const QStringList& catalogue) const override;

  signals:
    void bindingChanged();

  private:
    QPointer<QQuickItem> panel_;
    bool shown_ = true;
};

// Opens a page's scene and then one of its topics, through the system's own opening
// of scenes and the page controller's topic operation, as the visitor's taps would; the
// back key on that page then comes back to the scene it was opened from, which is
// handed `returnState` (what it showed: a search's query). The on-screen keyboard
// closes.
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

    void trigger(const Services& services) override;
    QString operationName() const override { return QStringLiteral("openTopic"); }
    ActionInfo describe(const SceneHost& host) const override;
    QString problem(int index, const SceneHost& host, const QStringList& catalogue) const override;

  signals:
    void bindingChanged();

  private:
    QString scene_;
    QString className_;
    QString operation_;
    QString returnState_;
};

// What a scene that a TopicLink left is handed when the back key brings the visitor
// back to it: `state` is non-empty then, once, for the scene's first ReturnState.
// `panel` is shown with it.
class ReturnState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    Q_PROPERTY(QQuickItem* panel READ panel WRITE setPanel NOTIFY panelChanged)

  public:
    using QObject::QObject;

    QString state() const { return state_; }
    QQuickItem* panel() const { return panel_; }
    void setPanel(QQuickItem* panel);

    void classBegin() override;
    void componentComplete() override;

  signals:
    void stateChanged();
    void panelChanged();

  private:
    const Services* services_ = nullptr;
    QString state_;
    QPointer<QQuickItem> panel_;
};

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
    ActionInfo describe(const SceneHost& host) const override;
    QString problem(int index, const SceneHost& host, const QStringList& catalogue) const override;

  signals:
    void bindingChanged();

  private:
    QPointer<QQuickItem> field_;
};

// Goes back from a page that a TopicLink opened to the scene it was opened from, as the
// back key does there: `available` while the scene being built is such a page.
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
    void trigger(const Services& services) override;
    QString operationName() const override { return QStringLiteral("returnToOrigin"); }
    ActionInfo describe(const SceneHost& host) const override;
    QString problem(int index, const SceneHost& host, const QStringList& catalogue) const override;

  signals:
    void availableChanged();

  private:
    const Services* services_ = nullptr;
    bool available_ = false;
};

}  // namespace platform::qt
