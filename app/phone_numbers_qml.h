#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QStringList>
#include <vector>

#include "pages/contacts.h"

namespace app {

// The telephone numbers that `texts` show (pages/contacts.h), each once, in their order,
// as a list model for scene data; each row has the roles
//   shown    "0-7328-5111", as a visitor reads it
//   dialUrl  "tel:073285111", for the dialer
class PhoneNumbers : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QString> texts READ texts WRITE setTexts NOTIFY textsChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

  public:
    enum Role { Shown = Qt::UserRole + 1, DialUrl };

    using QAbstractListModel::QAbstractListModel;

    QStringList texts() const { return texts_; }
    void setTexts(const QStringList& texts);
    int count() const { return static_cast<int>(numbers_.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

  signals:
    void textsChanged();
    void countChanged();

  private:
    QStringList texts_;
    std::vector<pages::PhoneNumber> numbers_;
};

}  // namespace app
