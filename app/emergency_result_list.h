#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QString>
#include <vector>

namespace app {

// The emergency numbers a search found, for a list's delegates: kind ("touristPolice",
// "medical", "police", "fire", "office"), area (an office's: "ai"|"phu"), shown (the
// number as a visitor reads it) and url ("tel:…").
class EmergencyResultList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a Search")

  public:
    struct Row {
        QString kind, area, shown, url;
    };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setRows(std::vector<Row> rows);
    const std::vector<Row>& rows() const { return rows_; }

  private:
    std::vector<Row> rows_;
};

}  // namespace app
