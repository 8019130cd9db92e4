/*
 * Serves emergency numbers to QML delegates as a flat list model. setNumbers groups the numbers
 * into rows and hands them to setRows, which replaces the whole list; data and roleNames share the
 * Role values.
 */
#include "app/emergency_result_list.h"

#include "pages/emergency_numbers.h"

namespace app {

namespace {

enum Role { Kind = Qt::UserRole + 1, Area, Shown, Urls };

}  // namespace

int EmergencyResultList::rowCount(const QModelIndex& parent) const {
    // A flat list has no children, so a valid parent counts no rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant EmergencyResultList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Kind:
            return row.kind;
        case Area:
            return row.area;
        case Shown:
            return row.shown;
        case Urls:
            return row.urls;
        default:
            return {};
    }
}

QHash<int, QByteArray> EmergencyResultList::roleNames() const {
    return {{Kind, "kind"}, {Area, "area"}, {Shown, "shown"}, {Urls, "urls"}};
}

void EmergencyResultList::setRows(std::vector<Row> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void EmergencyResultList::setNumbers(const std::vector<const pages::EmergencyNumber*>& numbers) {
    std::vector<Row> rows;
    for (const pages::EmergencyNumber* number : numbers) {
        const QString kind = QString::fromUtf8(number->kind.data(), number->kind.size());
        const QString area = QString::fromUtf8(number->area.data(), number->area.size());
        // Joins only neighbours of the same kind and area, so an office's numbers must stand
        // together: office numbers for ai, ai, phu give two rows, the first with two numbers,
        // while ai, phu, ai would give three.
        if (rows.empty() || rows.back().kind != kind || rows.back().area != area)
            rows.push_back({kind, area, {}, {}});
        rows.back().shown << QString::fromStdString(number->shown);
        rows.back().urls << QString::fromStdString(number->url);
    }
    setRows(std::move(rows));
}

}  // namespace app
