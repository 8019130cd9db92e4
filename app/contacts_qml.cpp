/*
 * Passes the scenes' map searches on to the pages' code and wraps a text and its caption as a
 * CopyOffer.
 */
#include "app/contacts_qml.h"

#include "pages/contacts.h"

namespace app {

QString Contacts::mapSearch(const QString& place) const {
    return QString::fromStdString(pages::mapSearchUrl(place.toStdString()));
}

CopyOffer Contacts::copyOffer(const QString& text, const QString& label) const {
    return {text, label};
}

}  // namespace app
