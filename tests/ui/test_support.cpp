#include "test_support.h"
#include "standins/devices.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlProperty>
#include <QTextLayout>
#include <QTextOption>

#include "app/fonts.h"
#include "app/scene_directory.h"
#include "classes/guide_classes.h"
#include "devtools/crawl.h"

namespace ui_test {

const platform::ClassRegistry& testClasses() {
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

SizedSession::SizedSession(QSize size, double textScale) : standard(QGuiApplication::font()) {
    app::useBundledFonts(textScale);
    session = std::make_unique<platform::qt::Session>(guideClasses(), guideScenes(),
                                                      standins::devices(), size);
    session->window().show();
}

SizedSession::~SizedSession() {
    session.reset();
    QGuiApplication::setFont(standard);
}

platform::qt::TapControl* control(platform::qt::Session& s, const QString& name, bool shownOnly) {
    const std::vector<platform::qt::TapControl*> controls = s.host().controls();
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
        line.setLineWidth(width);
        starts.push_back(line.textStart());
    }
    layout.endLayout();
    return starts;
}

}  // namespace ui_test
