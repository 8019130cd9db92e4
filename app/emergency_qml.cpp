#include "app/emergency_qml.h"

#include <utility>

#include "pages/emergency_numbers.h"

namespace app {

namespace {

enum Role { KindRole = Qt::UserRole + 1, ShownRole, UrlsRole };

// The guide's emergency numbers (pages/emergency_numbers.h): each national number an
// entry, and an office's numbers one entry for the office.
std::vector<EmergencyEntry> entriesOf(bool offices) {
    std::vector<EmergencyEntry> entries;
    for (const pages::EmergencyNumber& number : pages::emergencyNumbers()) {
        if ((number.kind == "office") != offices) continue;
        const QString kind = QString::fromUtf8(offices ? number.area : number.kind);
        if (entries.empty() || entries.back().kind != kind) entries.push_back({kind, {}, {}});
        entries.back().shown << QString::fromStdString(number.shown);
        entries.back().urls << QString::fromStdString(number.url);
    }
    return entries;
}

}  // namespace

EmergencyEntryList::EmergencyEntryList(std::vector<EmergencyEntry> entries, QObject* parent)
    : QAbstractListModel(parent), entries_(std::move(entries)) {}

int EmergencyEntryList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant EmergencyEntryList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const EmergencyEntry& entry = entries_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case KindRole:
            return entry.kind;
        case ShownRole:
            return entry.shown;
        case UrlsRole:
            return entry.urls;
        default:
            return {};
    }
}

QHash<int, QByteArray> EmergencyEntryList::roleNames() const {
    return {{KindRole, "kind"}, {ShownRole, "shown"}, {UrlsRole, "urls"}};
}

EmergencyContacts::EmergencyContacts(QObject* parent)
    : QObject(parent),
      national_(new EmergencyEntryList(entriesOf(false), this)),
      offices_(new EmergencyEntryList(entriesOf(true), this)) {}

}  // namespace app
