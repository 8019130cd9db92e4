#include "test_support.h"
#include "standins/devices.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlProperty>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <utility>

#include "app/fonts.h"
#include "app/scene_directory.h"
#include "classes/guide_classes.h"
#include "devtools/crawl.h"

namespace ui_test {

const platform::ClassRegistry& testClasses() {
    // Built on the first call and then shared, so every session made by makeSession gets the same
    // registry.
    static const platform::ClassRegistry registry = [] {
        platform::ClassRegistry r;
        registerGuideClasses(r);
        r.add<ArrayWalker>("ArrayWalker")
            .field("items", &ArrayWalker::items, 3)
            .field("marker", &ArrayWalker::marker)
            .operation("showAll", &ArrayWalker::showAll)
            .sceneStart(&ArrayWalker::start);
        return r;
    }();
    return registry;
}

std::unique_ptr<platform::qt::Session> makeSession() {
    auto session =
        std::make_unique<platform::qt::Session>(testClasses(), guideScenes(), standins::devices());
    session->window().show();
    return session;
}

void settle(platform::qt::Session& s) {
    QCoreApplication::processEvents();
    s.host().settle();
}

// The initialiser saves the application font before useBundledFonts runs in the body, so the
// destructor can put it back for later tests.
SizedSession::SizedSession(QSize size, double textScale) : standard(QGuiApplication::font()) {
    app::useBundledFonts(textScale);
    session = std::make_unique<platform::qt::Session>(guideClasses(), guideScenes(),
                                                      standins::devices(), size);
    session->window().show();
}

SizedSession::~SizedSession() {
    // Reset by hand because members are destroyed only after this body, which would leave the
    // session alive during the font change.
    session.reset();
    QGuiApplication::setFont(standard);
}

platform::qt::TapControl* control(platform::qt::Session& s, const QString& name, bool shownOnly) {
    const std::vector<platform::qt::TapControl*> controls = s.host().controls();
    // An operation match anywhere in the list wins over an accessible name match, even one that
    // comes earlier.
    for (platform::qt::TapControl* c : controls) {
        if (c->operation() == name && (!shownOnly || c->isVisible())) return c;
    }
    for (platform::qt::TapControl* c : controls) {
        if (accessible(c, "name") == name && (!shownOnly || c->isVisible())) return c;
    }
    return nullptr;
}

std::unique_ptr<platform::qt::Session> openTopic(const char* page, int position) {
    auto s = makeSession();
    // A failed expectation does not stop the function, so the caller still gets a session.
    EXPECT_TRUE(devtools::openTopic(*s, page, position)) << page << " has no topic " << position;
    return s;
}

QString accessible(QObject* item, const char* property) {
    return QQmlProperty(item, QStringLiteral("Accessible.") + property, qmlContext(item))
        .read()
        .toString();
}

QString fixture(const char* name) {
    return QStringLiteral(GUIDE_FIXTURES "/") + name;
}

namespace {
void collectShown(QQuickItem* item, const char* className, std::vector<QQuickItem*>& out) {
    // Leaving here skips the whole subtree, which loses nothing, as a child of an invisible item
    // is invisible too.
    if (!item->isVisible()) return;
    if (item->inherits(className)) out.push_back(item);
    for (QQuickItem* child : item->childItems()) collectShown(child, className, out);
}
}  // namespace

std::vector<QQuickItem*> shownItems(QQuickItem* root, const char* className) {
    std::vector<QQuickItem*> found;
    collectShown(root, className, found);
    return found;
}

std::vector<int> lineStarts(QQuickItem* item, const QString& text) {
    QString laidOut = text;
    // QTextLayout breaks at a line separator, not at a newline. The swap is one character for one,
    // so the starts also index `text`: "ab\ncd" in a wide item gives 0 and 3.
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laidOut, item->property("font").value<QFont>());
    QTextOption option;
    option.setWrapMode(static_cast<QTextOption::WrapMode>(item->property("wrapMode").toInt()));
    layout.setTextOption(option);
    const qreal width = item->width() - item->property("leftPadding").toReal() -
                        item->property("rightPadding").toReal();
    std::vector<int> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text this line takes, so it must be set before the next
        // createLine.
        line.setLineWidth(width);
        starts.push_back(line.textStart());
    }
    layout.endLayout();
    return starts;
}

namespace {

// The rectangles on the window that shown texts and pictures under `item` draw in,
// within `clip`.
void collectFilled(QQuickItem* item, QRectF clip, std::vector<QRectF>& out) {
    if (!item->isVisible() || item->opacity() == 0) return;
    const QRectF rect = item->mapRectToScene(QRectF(QPointF(0, 0), item->size()));
    // `clip` is a copy, so the narrowing reaches this item's children but not its siblings.
    // Without clipping, children may draw outside `rect`, so the walk goes on even where `rect`
    // misses the clip.
    if (item->clip()) clip &= rect;
    if (clip.isEmpty()) return;
    const bool text = item->inherits("QQuickText") && !item->property("text").toString().isEmpty();
    const bool picture =
        item->inherits("QQuickImage") && !item->property("source").toUrl().isEmpty();
    if ((text || picture) && rect.intersects(clip)) out.push_back(rect & clip);
    for (QQuickItem* child : item->childItems()) collectFilled(child, clip, out);
}

// The longest run of [from, to) that none of `spans` reaches.
double widestGap(std::vector<std::pair<double, double>> spans, double from, double to) {
    // The sweep needs spans ordered by start. For 10-30, 20-25 and 50-60 within 0 to 100, the gaps
    // are 10, none, 20 and finally 40, so the result is 40.
    std::sort(spans.begin(), spans.end());
    double reached = from;
    double widest = 0;
    for (const auto& [start, end] : spans) {
        widest = std::max(widest, std::min(start, to) - reached);
        // The maximum keeps a span nested in an earlier one from moving the reach back, as 20-25
        // would after 10-30.
        reached = std::max(reached, end);
    }
    return std::max(widest, to - reached);
}

}  // namespace

// Each axis is measured on its own, so a band counts only if it is free across the whole area.
// With nothing filled, the results are the area's full width and height.
EmptyBands emptyBands(QQuickItem* root, const QRectF& area) {
    std::vector<QRectF> filled;
    collectFilled(root, area, filled);
    std::vector<std::pair<double, double>> xs;
    std::vector<std::pair<double, double>> ys;
    for (const QRectF& r : filled) {
        xs.emplace_back(r.left(), r.right());
        ys.emplace_back(r.top(), r.bottom());
    }
    return {widestGap(xs, area.left(), area.right()), widestGap(ys, area.top(), area.bottom())};
}

}  // namespace ui_test
