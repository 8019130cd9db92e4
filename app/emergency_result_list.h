#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QString>
#include <QStringList>
#include <vector>

namespace pages {
struct EmergencyNumber;
}

namespace app {

// Emergency numbers for a list's delegates (those a search found, or the emergency
// panel's), an entry a service or an office: kind ("touristPolice", "medical", "police", "fire",
// "office"), area (an office's: "ai"|"phu"), shown (its numbers as a visitor reads them) and urls
// ("tel:…", in the same order).
class EmergencyResultList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a Search and by EmergencyContacts")

  public:
    struct Row {
        QString kind, area;
        QStringList shown, urls;
    };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setRows(std::vector<Row> rows);
    // The numbers as entries: an entry a service, and an office's numbers one entry.
    void setNumbers(const std::vector<const pages::EmergencyNumber*>& numbers);
    const std::vector<Row>& rows() const { return rows_; }

  private:
    std::vector<Row> rows_;
};

}  // namespace app
