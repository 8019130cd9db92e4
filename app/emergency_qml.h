#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QObject>
#include <QStringList>
#include <vector>

namespace app {

// One entry of the emergency panel: what it is and its numbers, each as a visitor
// reads it and as the dialer is handed it, in the same order.
struct EmergencyEntry {
    QString kind;  // "touristPolice", "medical", "police", "fire"; an office's area: "ai", "phu"
    QStringList shown;
    QStringList urls;
};

// A list of entries, to scene data a model with the roles `kind`, `shown` and `urls`.
class EmergencyEntryList : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

  public:
    EmergencyEntryList(std::vector<EmergencyEntry> entries, QObject* parent);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

  private:
    std::vector<EmergencyEntry> entries_;
};

// The numbers a visitor in trouble calls: Thailand's national ones, one number each,
// and the two subdistrict offices', one entry an office with every telephone number
// its page gives (fax numbers left out).
class EmergencyContacts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QAbstractListModel* national READ national CONSTANT)
    Q_PROPERTY(QAbstractListModel* offices READ offices CONSTANT)

  public:
    explicit EmergencyContacts(QObject* parent = nullptr);
    QAbstractListModel* national() const { return national_; }
    QAbstractListModel* offices() const { return offices_; }

  private:
    EmergencyEntryList* national_;
    EmergencyEntryList* offices_;
};

}  // namespace app
