#include "platform/qt/item_element.h"

namespace platform::qt {

namespace {
bool parentShown(const QQuickItem* item) {
    return item->parentItem() == nullptr || item->parentItem()->isVisible();
}
}  // namespace

// Qt keeps an item's own visible flag apart from its effective visibility but shows
// only the latter (isVisible() folds in the parents). The element therefore keeps
// the own flag itself: as the scene declared it when it was bound, then as the
// system sets it. Wherever the parents are shown the item's visibility tells it, so
// a change that scene data makes there is followed too.
ItemElement::ItemElement(QQuickItem* item) : item_(item), active_(item->isVisible()) {
    // Inside a hidden parent the own flag cannot be seen; scene data hides an element
    // by its own flag only where its parents are shown, so it is taken as set.
    if (!parentShown(item)) active_ = true;
    QObject::connect(item, &QQuickItem::visibleChanged, &tracker_, [this] {
        if (item_ && parentShown(item_)) active_ = item_->isVisible();
    });
}

void ItemElement::setActive(bool active) {
    active_ = active;
    item_->setVisible(active);
}

bool ItemElement::active() const {
    return active_;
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
