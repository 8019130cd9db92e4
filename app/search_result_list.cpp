/*
 * Serves the rows of a search to list delegates by role name. setRows replaces them all in one
 * model reset, and data reads them back one field at a time. A new field needs an entry in Row,
 * the enum, data and roleNames alike.
 */
#include "app/search_result_list.h"

namespace app {

namespace {

// Begins above Qt::UserRole to keep clear of Qt's built-in roles, for which data returns an empty
// QVariant.
enum Role {
    Caption = Qt::UserRole + 1,
    Area,
    Category,
    Scene,
    ClassName,
    Operation,
    Snippet,
    Marked,
    Language,
    GroupStart
};

}  // namespace

int SearchResultList::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is itself a row and has no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant SearchResultList::data(const QModelIndex& index, int role) const {
    // A valid index has no negative row, so the upper bound alone remains to be checked.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Caption:
            return row.caption;
        case Area:
            return row.area;
        case Category:
            return row.category;
        case Scene:
            return row.scene;
        case ClassName:
            return row.className;
        case Operation:
            return row.operation;
        case Snippet:
            return row.snippet;
        case Marked:
            return row.marked;
        case Language:
            return row.language;
        case GroupStart:
            return row.groupStart;
        default:
            return {};
    }
}

QHash<int, QByteArray> SearchResultList::roleNames() const {
    return {{Caption, "caption"},      {Area, "area"},           {Category, "category"},
            {Scene, "scene"},          {ClassName, "className"}, {Operation, "operation"},
            {Snippet, "snippet"},      {Marked, "marked"},       {Language, "language"},
            {GroupStart, "groupStart"}};
}

void SearchResultList::setRows(std::vector<Row> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

}  // namespace app
