#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QObject>

#include "app/emergency_result_list.h"

namespace app {

// The numbers a visitor in trouble calls (pages/emergency_numbers.h), for the emergency
// panel: Thailand's national ones, an entry each, and the two subdistrict offices', an
// entry an office with every telephone number its page gives (fax numbers left out).
class EmergencyContacts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QAbstractListModel* national READ national CONSTANT)
    Q_PROPERTY(QAbstractListModel* offices READ offices CONSTANT)

  public:
    explicit EmergencyContacts(QObject* parent = nullptr);
    QAbstractListModel* national() { return &national_; }
    QAbstractListModel* offices() { return &offices_; }

  private:
    EmergencyResultList national_;
    EmergencyResultList offices_;
};

}  // namespace app
