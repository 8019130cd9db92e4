#include "platform/qt/item_element.h"

#include <QtQuick/private/qquickitem_p.h>

namespace platform::qt {

void ItemElement::setActive(bool active) {
    item_->setVisible(active);
}

// Qt keeps an item's own flag apart from its effective visibility, but only
// privately: QQuickItem::isVisible() already folds in the parents.
bool ItemElement::active() const {
    return QQuickItemPrivate::get(item_)->explicitVisible;
}

bool ItemElement::shown() const {
    return item_->isVisible();
}

void ItemElement::setText(std::string_view utf8) {
    item_->setProperty("text", QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::string ItemElement::text() const {
    return item_->property("text").toString().toUtf8().toStdString();
}

bool ItemElement::isText(const QQuickItem* item) {
    return item != nullptr && item->inherits("QQuickText");
}

}  // namespace platform::qt
