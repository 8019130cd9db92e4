#pragma once

#include <QQuickItem>
#include <QString>
#include <memory>
#include <vector>

#include "devtools/stand_ins.h"
#include "platform/class_registry.h"
#include "platform/qt/session.h"

namespace ui_test {

// A controller for fixtures: walks an array of three and marks its scene start.
class ArrayWalker : public platform::Controller {
  public:
    platform::ViewObjectArray items;
    platform::ViewObject marker;
    void showAll() {
        for (std::size_t i = 0; i < 3; ++i) items[i].show();
    }
    void start() { marker.hide(); }
};

// The guide's classes and the fixtures' own.
const platform::ClassRegistry& testClasses();

// A session on the guide's scenes with a virtual clock.
std::unique_ptr<platform::qt::Session> makeSession();

QString fixture(const char* name);

// The running scene's first control for `operation` ("open" for a scene link), or null.
// With `shownOnly`, the first that is shown.
platform::qt::TapControl* control(platform::qt::Session& s, const QString& operation,
                                  bool shownOnly = false);

// The running scene's shown controls of type T (a ListenControl, a HandOffControl), in
// tree order.
template <class T>
std::vector<T*> shownControls(platform::qt::Session& s) {
    std::vector<T*> found;
    for (platform::qt::TapControl* c : s.host().controls()) {
        auto* control = qobject_cast<T*>(c);
        if (control && control->isVisible()) found.push_back(control);
    }
    return found;
}

// The running scene's shown Listen control, or null.
inline platform::qt::ListenControl* shownListen(platform::qt::Session& s) {
    const auto shown = shownControls<platform::qt::ListenControl>(s);
    return shown.empty() ? nullptr : shown.front();
}

// A session on the page with its topic at `position` (from 0, in the class's order) open.
std::unique_ptr<platform::qt::Session> openTopic(const char* page, int position = 0);

// An attached Accessible property of a scene item: "name" or "description".
QString accessible(QObject* item, const char* property);

// The shown items under `root` (itself included) of the Qt Quick class `className`
// ("QQuickImage", "QQuickText"), depth first; hidden items hide what they hold.
std::vector<QQuickItem*> shownItems(QQuickItem* root, const char* className);

}  // namespace ui_test
