#include "platform/qt/place_memory.h"

#include <QCoreApplication>
#include <QMetaType>

#include <algorithm>

#include "platform/qt/control_action.h"
#include "platform/qt/scroll.h"
#include "platform/qt/tap_control.h"

namespace platform::qt {

namespace {

// Enough to outlast the controls a visitor passes on their way out of a scene (an
// overlay's close, a topic's own controls) back to the one still shown.
constexpr std::size_t kActivationsKept = 16;

bool sameScene(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

// A TopicLink to the scene "Hall" gives a key ending in ":openTopic:Hall"; an action without a
// `scene` property keeps just class and operation. Empty means the control has no action.
QString PlaceMemory::actionKey(const TapControl* control) {
    const ControlAction* action = control->action();
    if (action == nullptr) return {};
    QString key = QString::fromLatin1(action->metaObject()->className()) + QLatin1Char(':') +
                  action->operationName();
    const QVariant scene = action->property("scene");
    if (scene.isValid()) key += QLatin1Char(':') + scene.toString();
    return key;
}

std::vector<QQuickItem*> PlaceMemory::flickables(QQuickItem* root) {
    // Qt's Flickable class, found once by its QML registration: comparing class pointers
    // up an item's chain is much cheaper than inherits()'s comparing of class names,
    // and every item of the scene is asked.
    static const QMetaObject* const flickable =
        QMetaType::fromName("QQuickFlickable*").metaObject();
    std::vector<QQuickItem*> out;
    auto collect = [&out](auto& self, QQuickItem* item) -> void {
        const bool isFlickable =
            flickable ? item->metaObject()->inherits(flickable) : item->inherits("QQuickFlickable");
        if (isFlickable) out.push_back(item);
        for (QQuickItem* child : item->childItems()) self(self, child);
    };
    if (root) collect(collect, root);
    return out;
}

void PlaceMemory::noteActivated(TapControl* control) {
    if (trail_.empty() || root_ == nullptr || !root_->isAncestorOf(control)) return;
    // What it does as it is tapped: a viewer's › names the next picture, and then another.
    QString action = actionKey(control);
    if (action.isEmpty()) return;
    pending_.push_back({control, std::move(action)});
    // Only the latest are kept: count before the list outgrows them.
    if (pending_.size() >= 4 * kActivationsKept) countPending();
}

void PlaceMemory::countPending() {
    if (pending_.empty()) return;
    std::vector<Pending> pending = std::move(pending_);
    pending_.clear();
    if (trail_.empty() || root_ == nullptr) return;
    const std::vector<TapControl*> controls = TapControl::under(root_);
    std::vector<QString> actions;
    actions.reserve(controls.size());
    for (const TapControl* control : controls) actions.push_back(actionKey(control));
    auto& activated = trail_.back().activated;
    for (const Pending& tapped : pending) {
        if (!tapped.control) continue;
        ControlKey key{tapped.action, 0};
        std::size_t i = 0;
        for (; i < controls.size() && controls[i] != tapped.control; ++i) {
            if (actions[i] == tapped.action) ++key.occurrence;
        }
        if (i == controls.size()) continue;  // no longer in the scene
        std::erase(activated, key);
        activated.push_back(key);
        if (activated.size() > kActivationsKept) activated.erase(activated.begin());
    }
}

void PlaceMemory::sceneLeaving(const QString& name, QQuickItem* root) {
    countPending();
    root_ = nullptr;
    if (trail_.empty() || !sameScene(trail_.back().scene, name)) return;
    auto& scrolled = trail_.back().scrolled;
    scrolled.clear();
    for (QQuickItem* flickable : flickables(root)) {
        scrolled.emplace_back(flickable->property("contentX").toReal(),
                              flickable->property("contentY").toReal());
    }
}

TapControl* PlaceMemory::sceneBuilt(const QString& name, QQuickItem* root) {
    pending_.clear();
    root_ = root;
    const auto entered = std::find_if(trail_.begin(), trail_.end(), [&](const Place& place) {
        return sameScene(place.scene, name);
    });
    const auto fromEnd = trail_.end() - entered;
    // Back to the scene just left, or to the one it was entered from.
    if (fromEnd == 1 || fromEnd == 2) {
        trail_.erase(entered + 1, trail_.end());
        restore(trail_.back(), root);
        return focusTarget(trail_.back(), root);
    }
    // On afresh: a scene of the trail met again further back starts over there.
    trail_.erase(entered, trail_.end());
    trail_.push_back({name, {}, {}});
    return nullptr;
}

void PlaceMemory::restore(const Place& place, QQuickItem* root) const {
    if (place.scrolled.empty()) return;
    settleLayout(root);
    const std::vector<QQuickItem*> found = flickables(root);
    const std::size_t count = std::min(found.size(), place.scrolled.size());
    for (std::size_t i = 0; i < count; ++i) {
        QQuickItem* flickable = found[i];
        // A hidden one (a topic's closed panel) opens at its top.
        if (!flickable->isVisible()) continue;
        const qreal endX =
            std::max<qreal>(0.0, flickable->property("contentWidth").toReal() - flickable->width());
        const qreal endY = std::max<qreal>(0.0, flickable->property("contentHeight").toReal() +
                                                    flickable->property("bottomMargin").toReal() -
                                                    flickable->height());
        flickable->setProperty("contentX", std::clamp<qreal>(place.scrolled[i].x(), 0.0, endX));
        flickable->setProperty("contentY", std::clamp<qreal>(place.scrolled[i].y(), 0.0, endY));
    }
    // What the scene does once its lists have moved (a header folding as its list
    // scrolls on, which grows the list) is done before focus goes to the control kept,
    // so that the control is brought into view as the scene then stands.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    settleLayout(root);
}

TapControl* PlaceMemory::focusTarget(const Place& place, QQuickItem* root) const {
    const std::vector<TapControl*> controls = TapControl::under(root);
    for (auto key = place.activated.rbegin(); key != place.activated.rend(); ++key) {
        int occurrence = 0;
        for (TapControl* control : controls) {
            if (actionKey(control) != key->action) continue;
            if (occurrence++ != key->occurrence) continue;
            if (control->actionable() && control->activeFocusOnTab()) return control;
            // The control is there but cannot take focus now: the next older key is tried.
            break;
        }
    }
    return nullptr;
}

}  // namespace platform::qt
