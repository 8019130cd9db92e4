#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>

#include "picture_qml.h"
#include "topic_entry_qml.h"

namespace pages {
struct Page;
}

namespace app {

// What the catalogue says of the page class `className`, for the scene that shows it:
// its scene, area ("ai", "phu"), language ("EN", "My", "Th") and category (from 1), its
// topics in their order, its gallery (each picture's caption its own or else its
// topic's) and the operations of its two returns. Empty for any other class.
class PageFacts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString className READ className WRITE setClassName NOTIFY classNameChanged)
    Q_PROPERTY(QString sceneName READ sceneName NOTIFY classNameChanged)
    Q_PROPERTY(QString area READ area NOTIFY classNameChanged)
    Q_PROPERTY(QString language READ language NOTIFY classNameChanged)
    Q_PROPERTY(int category READ category NOTIFY classNameChanged)
    Q_PROPERTY(QQmlListProperty<app::TopicEntry> topics READ topics NOTIFY classNameChanged)
    Q_PROPERTY(int pictureCount READ pictureCount NOTIFY classNameChanged)
    Q_PROPERTY(QQmlListProperty<app::Picture> pictures READ pictures NOTIFY classNameChanged)
    Q_PROPERTY(QString mainMenuOperation READ mainMenuOperation NOTIFY classNameChanged)
    Q_PROPERTY(QString areaMenuOperation READ areaMenuOperation NOTIFY classNameChanged)

  public:
    using QObject::QObject;

    QString className() const { return className_; }
    void setClassName(const QString& name);
    QString sceneName() const;
    QString area() const;
    QString language() const;
    int category() const;
    QQmlListProperty<TopicEntry> topics();
    int pictureCount() const;
    QQmlListProperty<Picture> pictures();
    QString mainMenuOperation() const;
    QString areaMenuOperation() const;

  signals:
    void classNameChanged();

  private:
    QString className_;
    const pages::Page* page_ = nullptr;
    QList<TopicEntry*> topics_;
    QList<Picture*> pictures_;
};

}  // namespace app
