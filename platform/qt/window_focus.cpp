#include "platform/qt/window_focus.h"

#include <functional>
#include <unordered_set>

#include <QAccessible>
#include <QQmlContext>
#include <QQmlProperty>

#include "platform/qt/item_element.h"
#include "platform/qt/overlay.h"
#include "platform/qt/scroll.h"
#include "platform/qt/tap_control.h"

namespace platform::qt {

namespace {

// The last shown overlay in tree order at or under `item`: walked from the end, an
// item's children before the item, so that an open one near the end of a large scene
// is found without walking the rest.
Overlay* lastShownOverlay(QQuickItem* item) {
    if (!item->isVisible()) return nullptr;
    const QList<QQuickItem*> children = item->childItems();
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (Overlay* found = lastShownOverlay(*child)) return found;
    }
    return qobject_cast<Overlay*>(item);
}

// The items that a screen reader would read: controls, texts and pictures.
bool readable(QQuickItem* item) {
    return qobject_cast<TapControl*>(item) || ItemElement::isText(item) ||
           item->inherits("QQuickImage");
}

void collectReadableOutside(QQuickItem* item, const QQuickItem* inside,
                            std::vector<QPointer<QQuickItem>>& out) {
    if (item == inside || !item->isVisible()) return;
    if (readable(item)) out.emplace_back(item);
    for (QQuickItem* child : item->childItems()) collectReadableOutside(child, inside, out);
}

QQmlProperty ignoredByReaders(QQuickItem* item) {
    return QQmlProperty(item, QStringLiteral("Accessible.ignored"), qmlContext(item));
}

}  // namespace

WindowFocus::WindowFocus(QQuickWindow& window) : window_(window), windowTitle_(window.title()) {}

void WindowFocus::sceneShown(QQuickItem* root, TapControl* focusOn) {
    root_ = root;
    const std::vector<TapControl*> controls = TapControl::under(root_);
    applyModality(controls);
    // The scene names itself in its own language; the window and a screen reader say it.
    const QString title = root_->property("title").toString();
    window_.setTitle(title.isEmpty() ? windowTitle_ : title);
    if (QAccessible::isActive()) {
        QAccessibleEvent event(&window_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (overlay_ != nullptr) {
        focusIntoOverlay();  // a scene shown again with its panel open (back to a search)
        return;
    }
    if (focusOn && focusOn->actionable() && root_->isAncestorOf(focusOn)) {
        focusOn->forceActiveFocus(Qt::OtherFocusReason);
        settleLayout(root_);
        scrollIntoView(focusOn);
    } else {
        focusFirstControl(controls);
    }
}

void WindowFocus::sceneGone() {
    root_ = nullptr;
    overlay_ = nullptr;
    lastOverlay_ = nullptr;
    focusBeforeOverlay_ = nullptr;
    focusPending_ = false;
    hiddenFromReaders_.clear();
}

void WindowFocus::focusFirstControl(QQuickItem* within) {
    focusFirstControl(TapControl::under(within));
}

void WindowFocus::focusFirstControl(const std::vector<TapControl*>& controls) {
    for (TapControl* control : controls) {
        if (control->actionable() && control->activeFocusOnTab()) {
            control->forceActiveFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void WindowFocus::focusIntoOverlay() {
    // A panel with a text field (a search) is opened to type in it: focus, and the
    // on-screen keyboard, go there.
    // By the items it shows, as what a panel makes while shown has no QObject parent
    // within it.
    const std::function<QQuickItem*(QQuickItem*)> field = [&](QQuickItem* item) -> QQuickItem* {
        if (item->inherits("QQuickTextInput") && item->isVisible() && item->isEnabled())
            return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = field(child)) return found;
        }
        return nullptr;
    };
    if (QQuickItem* input = field(overlay_)) {
        input->forceActiveFocus(Qt::OtherFocusReason);
        return;
    }
    focusFirstControl(overlay_);
}

Overlay* WindowFocus::openOverlay() const {
    return root_ ? lastShownOverlay(root_) : nullptr;
}

void WindowFocus::overlayChanged(const Overlay* hidden) {
    if (root_ == nullptr) return;
    // The open one hidden: what is open after it is found once the step is over, without
    // a walk of the whole scene now (a step to the picture beside shows the next viewer
    // right after).
    if (hidden != nullptr && hidden == overlay_) {
        queueFocusMove();
        return;
    }
    Overlay* open = openOverlay();
    if (open == overlay_) return;
    QQuickItem* focused = window_.activeFocusItem();
    if (overlay_ == nullptr && focused && focused != window_.contentItem())
        focusBeforeOverlay_ = focused;
    // One that opens holds the scene at once; the last one closing gives the rest back
    // once the step is over, as a step to the picture beside hides one viewer before it
    // shows the next, which covers the same.
    if (open != nullptr) applyModality(open);
    queueFocusMove();
}

void WindowFocus::queueFocusMove() {
    // Focus moves once the step that opened or closed the overlay is over: the
    // control it goes back to may be shown again later in that step.
    if (focusPending_) return;
    focusPending_ = true;
    QMetaObject::invokeMethod(this, &WindowFocus::moveFocusForOverlay, Qt::QueuedConnection);
}

void WindowFocus::moveFocusForOverlay() {
    if (!focusPending_ || root_ == nullptr) return;
    focusPending_ = false;
    if (Overlay* open = openOverlay(); open != overlay_) applyModality(open);
    if (overlay_) {
        focusIntoOverlay();
        return;
    }
    auto* named = qobject_cast<TapControl*>(lastOverlay_ ? lastOverlay_->returnFocus() : nullptr);
    auto* back = named && named->actionable()
                     ? named
                     : qobject_cast<TapControl*>(focusBeforeOverlay_.data());
    lastOverlay_ = nullptr;
    if (back && back->actionable()) {
        back->forceActiveFocus(Qt::OtherFocusReason);
        if (back == named) {
            settleLayout(root_);
            scrollIntoView(back);
        }
    } else {
        focusFirstControl(root_);
    }
    focusBeforeOverlay_ = nullptr;
}

void WindowFocus::applyModality(Overlay* open) {
    // One of two overlays side by side handing over to the other (a viewer to the
    // picture beside): they cover the same, so only their own controls change.
    if (open != nullptr && overlay_ != nullptr && open != overlay_ && !overlay_->isVisible() &&
        open->parentItem() == overlay_->parentItem()) {
        handOver(open);
        return;
    }
    applyModality(TapControl::under(root_));
}

void WindowFocus::handOver(Overlay* open) {
    for (TapControl* control : TapControl::under(overlay_)) control->setEnabled(false);
    for (TapControl* control : TapControl::under(open)) control->setEnabled(true);
    overlay_ = open;
    lastOverlay_ = open;
}

void WindowFocus::applyModality(const std::vector<TapControl*>& controls) {
    overlay_ = openOverlay();
    if (overlay_) lastOverlay_ = overlay_;
    for (TapControl* control : controls) {
        control->setEnabled(overlay_ == nullptr || overlay_->isAncestorOf(control));
    }
    std::vector<QPointer<QQuickItem>> outside;
    if (overlay_ != nullptr) collectReadableOutside(root_, overlay_, outside);
    const std::unordered_set<const QQuickItem*> now(outside.begin(), outside.end());
    // What is no longer outside is given back; what still is stays hidden as it is (one
    // viewer handing over to the next covers the same).
    std::vector<QPointer<QQuickItem>> hidden;
    for (const QPointer<QQuickItem>& item : hiddenFromReaders_) {
        if (!item) continue;
        if (now.count(item.data())) {
            hidden.push_back(item);
        } else {
            ignoredByReaders(item).write(false);
        }
    }
    const std::unordered_set<const QQuickItem*> already(hidden.begin(), hidden.end());
    // Only what the scene itself does not keep from screen readers, so that closing
    // the overlay gives back exactly what it took.
    for (const QPointer<QQuickItem>& item : outside) {
        if (already.count(item.data())) continue;
        QQmlProperty ignored = ignoredByReaders(item);
        if (!ignored.isValid() || ignored.read().toBool()) continue;
        ignored.write(true);
        hidden.push_back(item);
    }
    hiddenFromReaders_ = std::move(hidden);
}

void WindowFocus::noteFocus(TapControl* control, Qt::FocusReason reason) {
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
        settleLayout(root_);
        scrollIntoView(control);
    }
}

}  // namespace platform::qt
