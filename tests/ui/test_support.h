#pragma once

#include <QFont>
#include <QQuickItem>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

#include "platform/class_registry.h"
#include "platform/qt/copy_action.h"
#include "platform/qt/hand_off_action.h"
#include "platform/qt/listen_action.h"
#include "platform/qt/overlay.h"
#include "platform/qt/session.h"
#include "platform/qt/tap_control.h"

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

// Lets the event loop run what is queued, then lets the scene settle.
void settle(platform::qt::Session& s);

// A session of the guide's scenes on the stand-ins in a shown window of `size`, with
// the text `textScale` times its standard size; the standard size comes back when it ends.
struct SizedSession {
    SizedSession(QSize size, double textScale);
    ~SizedSession();
    SizedSession(const SizedSession&) = delete;
    SizedSession& operator=(const SizedSession&) = delete;
    QFont standard;
    std::unique_ptr<platform::qt::Session> session;
};

QString fixture(const char* name);

// The running scene's first control that `name` names, or null: by its operation
// ("openLanguage"; "open" for a scene link) or, where no control has that operation, by
// its accessible name ("Listen to this topic"). With `shownOnly`, the first that is shown.
// Tests find controls this way, not by their place among the scene's controls.
platform::qt::TapControl* control(platform::qt::Session& s, const QString& name,
                                  bool shownOnly = false);

// The action of type A (a ListenAction, a HandOffAction) of the control, or null.
template <class A>
A* actionOf(platform::qt::TapControl* control) {
    return control ? qobject_cast<A*>(control->action()) : nullptr;
}

// The running scene's shown controls whose action is of type A, in tree order.
template <class A>
std::vector<platform::qt::TapControl*> shownControls(platform::qt::Session& s) {
    std::vector<platform::qt::TapControl*> found;
    for (platform::qt::TapControl* c : s.host().controls()) {
        if (actionOf<A>(c) && c->isVisible()) found.push_back(c);
    }
    return found;
}

// The running scene's shown Listen control, or null.
inline platform::qt::TapControl* shownListen(platform::qt::Session& s) {
    const auto shown = shownControls<platform::qt::ListenAction>(s);
    return shown.empty() ? nullptr : shown.front();
}

// Its reading, for a Listen control.
inline platform::qt::ListenAction* listening(platform::qt::TapControl* control) {
    return actionOf<platform::qt::ListenAction>(control);
}

// A session on the page with its topic at `position` (from 0, in the class's order) open.
std::unique_ptr<platform::qt::Session> openTopic(const char* page, int position = 0);

// An attached Accessible property of a scene item: "name" or "description".
QString accessible(QObject* item, const char* property);

// The shown items under `root` (itself included) of the Qt Quick class `className`
// ("QQuickImage", "QQuickText"), depth first; hidden items hide what they hold.
std::vector<QQuickItem*> shownItems(QQuickItem* root, const char* className);

// The lines a Text item sets its text in, laid out again as Qt Quick lays out a plain
// text: the item's font, wrap mode and width inside its padding, each line feed a line
// separator. Each line as its start in the text.
std::vector<int> lineStarts(QQuickItem* item, const QString& text);

// The widest bands of `area` (in window coordinates) that no shown text or picture under
// `root` reaches: `column`, the width of the widest such band from the area's top to its
// bottom, and `row`, the height of the widest from its left to its right. Backgrounds,
// cards and bars do not count as filling it, nor does what a clipping item hides.
struct EmptyBands {
    double column = 0;
    double row = 0;
};
EmptyBands emptyBands(QQuickItem* root, const QRectF& area);

}  // namespace ui_test
