/*
 * Puts scenes into search states and calls back with a scene name and a label while each state is
 * still open in the session. Every step works on the running scene, so a menu is opened first,
 * then its panel is shown, then the text goes into the field found among the visible items. A
 * menu, panel or field that is not there skips that one shot without a report, and the rest go on.
 */
#include "devtools/search_shots.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QQuickItem>

#include "app/topic_link_qml.h"
#include "platform/qt/panel_action.h"
#include "platform/qt/tap_control.h"

namespace devtools {

using namespace platform::qt;

namespace {

// Taps the running scene's control that shows the panel of that name.
bool showPanel(Session& session, const QString& panel) {
    for (TapControl* control : session.host().controls()) {
        auto* show = qobject_cast<PanelAction*>(control->action());
        // The panel pointer is tested before its name is read, as an action may have none.
        if (show && show->shown() && show->panel() && show->panel()->objectName() == panel &&
            control->isVisible())
            return session.tap(control);
    }
    return false;
}

// The shown item under `item` named `name`, by the items shown: what a panel makes
// while shown has no QObject parent within it.
QQuickItem* shownNamed(QQuickItem* item, const QString& name) {
    // A hidden item ends the search of its whole subtree, so a field inside a closed panel is not
    // found.
    if (!item->isVisible()) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = shownNamed(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

QQuickItem* searchField(Session& session) {
    if (!session.host().hasScene()) return nullptr;
    return shownNamed(session.host().root(), QStringLiteral("searchField"));
}

bool typeSearch(Session& session, const QString& text) {
    if (!session.host().hasScene()) return false;
    auto* panel = session.host().root()->findChild<QQuickItem*>(QStringLiteral("searchPanel"));
    if (panel == nullptr) return false;
    // Taps only when the panel is closed; findChild above finds it in either state, so null there
    // means the scene has no such panel.
    if (!panel->isVisible() && !showPanel(session, QStringLiteral("searchPanel"))) return false;
    QQuickItem* field = searchField(session);
    if (field == nullptr) return false;
    field->forceActiveFocus();
    // The whole text arrives as one input method commit, so Thai needs no key codes. It goes in at
    // the cursor and does not clear an earlier query.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(field, &commit);
    session.host().settle();
    return true;
}

void shootSearches(Session& session,
                   const std::function<void(const QString&, const QString&)>& shoot) {
    struct Shot {
        const char* menu;
        const char* query;
        const char* label;
    };
    // Labels repeat across menus, so only menu and label together tell shots apart:
    // "--search-typo" occurs for Main_EN, Main_My and Main_TH.
    const Shot shots[] = {
        {"Main_EN", "waterfall", "--search-waterfall"},
        {"Main_My", "air terjun", "--search-air-terjun"},
        {"Main_TH", "น้ำตก", "--search-namtok"},
        {"AiMainEN", "0-7328", "--search-number"},
        // A typo, and what was searched instead.
        {"Main_EN", "resturant", "--search-typo"},
        {"Main_My", "resturan", "--search-typo"},
        {"Main_TH", "น้ำตกละอองรุ่ง", "--search-typo"},
        // A word of another language.
        {"Main_EN", "kopi", "--search-other-language"},
        {"Main_My", "waterfall", "--search-other-language"},
        {"Main_TH", "air terjun", "--search-other-language"},
        // An emergency word: the numbers first, with their Call and Copy.
        {"AiMainEN", "police", "--search-police"},
        {"PhuMainTh", "ตำรวจ", "--search-police"},
        {"Main_EN", "snowboard", "--search-none"},
        {"Main_My", "salji", "--search-none"},
        {"PhuMainTh", "หิมะ", "--search-none"},
    };
    for (const Shot& shot : shots) {
        if (!session.host().open(shot.menu)) continue;
        if (typeSearch(session, QString::fromUtf8(shot.query))) shoot(shot.menu, shot.label);
    }
    // A topic opened from a result, with its way back to the results.
    const Shot opened[] = {{"Main_EN", "hot spring", "--from-search"},
                           {"Main_My", "air panas", "--from-search"},
                           {"Main_TH", "บ่อน้ำพุร้อน", "--from-search"}};
    for (const Shot& shot : opened) {
        if (!session.host().open(shot.menu) || !typeSearch(session, QString::fromUtf8(shot.query)))
            continue;
        for (TapControl* control : session.host().controls()) {
            if (qobject_cast<app::TopicLinkAction*>(control->action()) && control->isVisible()) {
                if (session.tap(control)) {
                    session.host().settle();
                    // Named by the scene now running, not by the menu the search began in.
                    shoot(session.host().sceneName(), QString::fromLatin1(shot.label));
                }
                // Only the first visible topic link is tried, even if its tap fails; after a tap,
                // the remaining pointers may belong to a scene that was left.
                break;
            }
        }
    }
    for (const char* menu : {"Main_EN", "AiMainMy", "PhuMainTh"}) {
        if (session.host().open(menu) && showPanel(session, QStringLiteral("emergencyPanel")))
            shoot(menu, QStringLiteral("--emergency"));
    }
}

}  // namespace devtools
