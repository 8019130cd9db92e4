#include "app/emergency_qml.h"

#include <string>
#include <string_view>
#include <utility>

#include "pages/contacts.h"
#include "pages/content/nature/ai1_nature_en.h"
#include "pages/content/shared_texts.h"

namespace app {

namespace {

enum Role { KindRole = Qt::UserRole + 1, ShownRole, UrlsRole };

std::vector<EmergencyEntry> nationalNumbers() {
    std::vector<EmergencyEntry> entries;
    const std::pair<const char*, const char*> numbers[] = {
        {"touristPolice", "1155"}, {"medical", "1669"}, {"police", "191"}, {"fire", "199"}};
    for (const auto& [kind, number] : numbers) {
        entries.push_back({QString::fromLatin1(kind),
                           {QString::fromLatin1(number)},
                           {QStringLiteral("tel:") + QString::fromLatin1(number)}});
    }
    return entries;
}

std::vector<EmergencyEntry> officeNumbers() {
    // The offices' own contact texts, as their pages show them.
    const std::pair<const char*, std::string_view> offices[] = {
        {"ai", pages::content::ControlAi1_NatureEN::kContactOffice},
        {"phu", pages::content::kPhuOfficeContactEN}};
    std::vector<EmergencyEntry> entries;
    for (const auto& [area, text] : offices) {
        EmergencyEntry entry{QString::fromLatin1(area), {}, {}};
        for (const pages::PhoneNumber& number : pages::phoneNumbersIn({std::string(text)})) {
            entry.shown << QString::fromStdString(number.shown);
            entry.urls << QString::fromStdString(pages::dialUrl(number));
        }
        entries.push_back(std::move(entry));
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
      national_(new EmergencyEntryList(nationalNumbers(), this)),
      offices_(new EmergencyEntryList(officeNumbers(), this)) {}

}  // namespace app
