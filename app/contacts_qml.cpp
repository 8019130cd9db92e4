/*
 * Carries texts from QML to the contact finders in pages and their results back, converting
 * between QString and UTF-8 at the border.
 */
#include "app/contacts_qml.h"

#include <string>
#include <vector>

#include "pages/contacts.h"

namespace app {

// The texts go over as one batch and come back as one flat list, which does not tell which text a
// number came from.
QVariantList Contacts::phoneNumbers(const QStringList& texts) const {
    std::vector<std::string> utf8;
    for (const QString& text : texts) utf8.push_back(text.toStdString());
    QVariantList list;
    for (const pages::PhoneNumber& number : pages::phoneNumbersIn(utf8)) {
        list << QVariantMap{
            {QStringLiteral("shown"), QString::fromStdString(number.shown)},
            {QStringLiteral("url"), QString::fromStdString(pages::dialUrl(number))}};
    }
    return list;
}

QString Contacts::mapSearch(const QString& place) const {
    return QString::fromStdString(pages::mapSearchUrl(place.toStdString()));
}

}  // namespace app
