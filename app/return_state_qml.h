#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/QQmlParserStatus>

namespace app {

class TopicNavigation;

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
    TopicNavigation* navigation_ = nullptr;
    QString state_;
    QPointer<QQuickItem> panel_;
};

}  // namespace app
