#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace app {

// What scene data asks of a topic's texts to hand them on (pages/contacts.h):
//   Contacts.phoneNumbers(texts)  [{ shown: "0-7328-5111", url: "tel:073285111" }, …]
//   Contacts.mapSearch(place)     "geo:0,0?q=…"
class Contacts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

  public:
    using QObject::QObject;
    Q_INVOKABLE QVariantList phoneNumbers(const QStringList& texts) const;
    Q_INVOKABLE QString mapSearch(const QString& place) const;
};

}  // namespace app
