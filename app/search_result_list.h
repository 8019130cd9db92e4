#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QString>
#include <vector>

namespace app {

// The topics a search found, best first, for a list's delegates:
//   caption, area ("ai"|"phu"), category (1…6), scene, className, operation;
//   snippet (the piece of text around the match, on one line) and marked (the same
//   as styled text, the match in bold); language ("EN", "My", "Th": the topic's) and
//   groupStart (the first topic of a language other than the query's).
class SearchResultList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a Search")

  public:
    struct Row {
        QString caption, area;
        int category = 0;
        QString scene, className, operation, snippet, marked, language;
        bool groupStart = false;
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
