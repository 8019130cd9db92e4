#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include "app/copy_offer_qml.h"

namespace app {

// What scene data asks of a topic's texts to hand them on (pages/contacts.h); the
// numbers the texts show are a PhoneNumbers model.
//   Contacts.mapSearch(place)         "geo:0,0?q=…"
//   Contacts.copyOffer(text, label)   a copyOffer, where an app refused `text`
class Contacts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

  public:
    using QObject::QObject;
    Q_INVOKABLE QString mapSearch(const QString& place) const;
    Q_INVOKABLE app::CopyOffer copyOffer(const QString& text, const QString& label) const;
};

}  // namespace app
