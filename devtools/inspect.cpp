#include "devtools/inspect.h"

#include <QAccessible>
#include <QHash>
#include <QImage>
#include <QMetaEnum>
#include <algorithm>
#include <cmath>

#include "platform/qt/tap_control.h"

namespace devtools {

using namespace platform;
using namespace platform::qt;

namespace {

QJsonObject rectJson(const QRectF& rect) {
    return {{"x", std::round(rect.x())},
            {"y", std::round(rect.y())},
            {"width", std::round(rect.width())},
            {"height", std::round(rect.height())}};
}

// Turns an sRGB channel of 0 to 255 into linear light of 0 to 1. The darkest values take the
// straight part of the curve: 10 / 255 is about 0.0392 and still falls there, 11 / 255 is about
// 0.0431 and takes the power.
double channel(double c) {
    c /= 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so white has luminance 1 and black 0.
double luminance(const QColor& c) {
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The part of the window the item can be seen through: the window, cut by every
// clipping ancestor (a scrolled list, say).
QRectF viewport(const QQuickItem* item, const QSizeF& window) {
    // Starts from the parent, so the item's own clipping does not count. Cuts that do not overlap
    // leave an empty rectangle, in which no text fits.
    QRectF view(QPointF(0, 0), window);
    for (const QQuickItem* parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (parent->clip())
            view &= parent->mapRectToScene(QRectF(0, 0, parent->width(), parent->height()));
    }
    return view;
}

// The colour most pixels of the rectangle have, the text's own colour aside.
QColor dominantColour(const QImage& image, const QRect& rect, const QColor& text) {
    QHash<QRgb, int> counts;
    const QRect area = rect & image.rect();
    // The mask drops the alpha byte, so that ink and pixels compare by colour alone.
    const QRgb ink = text.rgb() & 0xffffff;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y) & 0xffffff;
            if (pixel != ink) ++counts[pixel];
        }
    }
    // Stays 0, which is black, where no pixel other than the ink was counted. Between equal counts
    // the hash's order decides.
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return QColor(best);
}

// The whole content of a list, which scrolls into its view: margins included, as they
// scroll with it.
QRectF contentRoom(const QQuickItem* flickable) {
    const auto* content = flickable->property("contentItem").value<QQuickItem*>();
    if (content == nullptr)
        return flickable->mapRectToScene(QRectF(0, 0, flickable->width(), flickable->height()));
    const qreal height = flickable->property("contentHeight").toReal() +
                         flickable->property("bottomMargin").toReal();
    return content->mapRectToScene(
        QRectF(0, 0, std::max(flickable->width(), flickable->property("contentWidth").toReal()),
               std::max(flickable->height(), height)));
}

// Whether the rectangle of `item` can be seen whole: within every clipping item it
// stands in, and within the window. A list is no end to it: what scrolls in a list can
// be brought into its view, so it must lie within the list's whole content, and the
// list's view must itself be seen whole where it stands.
bool seenWhole(const QQuickItem* item, QRectF rect, const QSizeF& window) {
    const auto within = [&rect](const QRectF& room) {
        return room.adjusted(-0.5, -0.5, 0.5, 0.5).contains(rect);
    };
    for (const QQuickItem* parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (parent->inherits("QQuickFlickable")) {
            if (!within(contentRoom(parent))) return false;
            rect = parent->mapRectToScene(QRectF(0, 0, parent->width(), parent->height()));
            continue;
        }
        if (parent->clip() &&
            !within(parent->mapRectToScene(QRectF(0, 0, parent->width(), parent->height()))))
            return false;
    }
    return within(QRectF(QPointF(0, 0), window));
}

// Every shown item in the order they are drawn (scenes stack by order, not by z): a
// hidden or faded-out item is left out with everything inside it.
void collectDrawn(QQuickItem* item, std::vector<QQuickItem*>& out) {
    if (!item->isVisible() || item->opacity() <= 0.01) return;
    // A parent goes in before its children, and covered relies on this order.
    out.push_back(item);
    for (QQuickItem* child : item->childItems()) collectDrawn(child, out);
}

// A rectangle of mostly opaque colour, or a picture: what hides what is drawn before it.
bool hides(const QQuickItem* item) {
    // Class names are compared because these Qt types are private.
    if (item->inherits("QQuickImage")) return true;
    if (!item->inherits("QQuickRectangle")) return false;
    return item->property("color").value<QColor>().alphaF() >= 0.5;
}

// Whether an item drawn after `drawn[index]`, outside it, covers its rectangle.
bool covered(const std::vector<QQuickItem*>& drawn, std::size_t index, const QRectF& rect) {
    // One item has to contain the whole rectangle; two that cover it only between them do not
    // count. Items inside the text are skipped.
    const QQuickItem* text = drawn[index];
    for (std::size_t j = index + 1; j < drawn.size(); ++j) {
        const QQuickItem* item = drawn[j];
        if (!hides(item) || text->isAncestorOf(item)) continue;
        if (item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).contains(rect))
            return true;
    }
    return false;
}

const char* roleName(QAccessible::Role role) {
    // valueToKey gives null for a value without a name; callers get an empty string instead.
    const char* name = QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
    return name ? name : "";
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of arguments does not matter. Black and white
    // give 1.05 / 0.05 = 21, equal colours 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QJsonObject accessibleJson(QQuickItem* control) {
    QJsonObject out =
        rectJson(control->mapRectToScene(QRectF(0, 0, control->width(), control->height())));
    // Without an accessible interface both keys are still there, as empty strings.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    out.insert("role", accessible ? QString::fromLatin1(roleName(accessible->role())) : QString());
    out.insert("name", accessible ? accessible->text(QAccessible::Name) : QString());
    return out;
}

QJsonArray shownTextsJson(Session& session) {
    session.host().settle();
    const QImage frame = session.grab();
    const QSizeF window = session.window().size();
    const qreal ratio = frame.width() / std::max<qreal>(1.0, window.width());
    std::vector<QQuickItem*> drawn;
    collectDrawn(session.window().contentItem(), drawn);

    QJsonArray list;
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        QQuickItem* text = drawn[index];
        if (!text->inherits("QQuickText")) continue;
        const QString content = text->property("text").toString();
        if (content.trimmed().isEmpty()) continue;
        const QRectF rect = text->mapRectToScene(
            QRectF(0, 0, std::max(text->width(), text->property("contentWidth").toReal()),
                   std::max(text->height(), text->property("contentHeight").toReal())));
        const QColor colour = text->property("color").value<QColor>();
        const bool cut = text->property("truncated").toBool() ||
                         text->property("contentWidth").toReal() > text->width() + 1.0 ||
                         !seenWhole(text, rect, window);
        QJsonObject entry = rectJson(rect);
        entry.insert("text", content.left(60));
        entry.insert("color", colour.name());
        entry.insert("cut", cut);
        // What a screen reader gets of it; inside a control it gets the control's name.
        bool inControl = false;
        for (const QQuickItem* parent = text->parentItem(); parent && !inControl;
             parent = parent->parentItem())
            inControl = qobject_cast<const TapControl*>(parent) != nullptr;
        entry.insert("inControl", inControl);
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(text)) {
            entry.insert("role", QString::fromLatin1(roleName(accessible->role())));
            entry.insert("name", accessible->text(QAccessible::Name));
        }
        const bool hidden = covered(drawn, index, rect);
        entry.insert("covered", hidden);
        const QRectF view = viewport(text, window);
        if (!hidden && view.contains(rect) && rect.width() >= 1 && rect.height() >= 1) {
            const QRect pixels(
                QPoint(std::lround(rect.left() * ratio), std::lround(rect.top() * ratio)),
                QPoint(std::lround(rect.right() * ratio) - 1,
                       std::lround(rect.bottom() * ratio) - 1));
            const QColor background = dominantColour(frame, pixels, colour);
            entry.insert("background", background.name());
            entry.insert("contrast", std::round(contrastRatio(colour, background) * 100) / 100);
        } else {
            entry.insert("background", QJsonValue::Null);
        }
        list.append(entry);
    }
    return list;
}

}  // namespace devtools
