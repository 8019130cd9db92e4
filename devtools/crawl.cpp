/*
 * Drives a session through a scene by tapping its controls, to reach the states a user can reach.
 * A state is written as a TapPath, a scene and the control indexes tapped from its opening, and
 * replay brings it back by opening the scene and repeating the taps. walkScene searches breadth
 * first over such paths, reporting states and scene switches through callbacks; openTopic goes
 * straight to one topic of a page.
 */
#include "devtools/crawl.h"
#include "devtools/action_info.h"

#include <map>
#include <set>

namespace devtools {

using namespace platform;
using namespace platform::qt;

namespace {

// Settling comes first so that visibility is read from a finished layout. The numbers returned are
// positions in controls(), the same ones a TapPath stores.
std::set<int> shownControls(Session& session) {
    session.host().settle();
    std::set<int> shown;
    const auto controls = session.host().controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i]->isVisible()) shown.insert(static_cast<int>(i));
    }
    return shown;
}

// What a control does: the same operation of the same controller, or a link to the
// same scene, does the same thing wherever it is tapped.
QString actionOf(const SceneHost& host, const TapControl* control) {
    return control->action() ? describe(*control->action(), host).kind : QString();
}

// How a tap on the control is named in a path's label.
QString labelOf(const SceneHost& host, const TapControl* control) {
    return control->action() ? describe(*control->action(), host).label : QString();
}

}  // namespace

// Fails as soon as the scene does not open, an index is past the end, a tap is refused or a tap
// rebuilds the scene, since later indexes would then refer to other controls.
bool replay(Session& session, const TapPath& path) {
    SceneHost& host = session.host();
    if (!host.open(path.scene)) return false;
    for (int index : path.taps) {
        const auto controls = host.controls();
        if (index >= static_cast<int>(controls.size())) return false;
        // Read after opening, so only a rebuild caused by this tap counts.
        const int builds = host.builds();
        if (!session.tap(controls[static_cast<std::size_t>(index)])) return false;
        if (host.builds() != builds) return false;
    }
    return true;
}

bool openTopic(Session& session, const QString& page, int position) {
    SceneHost& host = session.host();
    // The host must open the page before its controllers are asked for, and the list must not be
    // empty for front().
    if (!host.open(page) || host.controllers().empty()) return false;
    const QVariantList topics = host.controllers().front().declaration->textOperations();
    if (position < 0 || position >= topics.size()) return false;
    const QString topic = topics[position].toMap().value(QStringLiteral("operation")).toString();
    for (TapControl* control : host.controls()) {
        // The first visible match decides the result, even if its tap fails.
        if (control->operation() == topic && control->isVisible()) return session.tap(control);
    }
    return false;
}

// With a depth of 0 only the opening state is reported; each further level adds one tap.
void walkScene(Session& session, const QString& scene, int depth,
               const std::function<void(const TapPath&)>& onState,
               const std::function<void(const TapPath&, const QString&)>& onSwitch) {
    SceneHost& host = session.host();
    // Shared by all levels and paths, so a kind is tried once in the whole walk.
    std::set<QString> triedActions;
    std::vector<std::pair<TapPath, std::set<int>>> frontier;
    TapPath start{scene, {}, {}};
    if (!replay(session, start)) return;
    onState(start);
    frontier.push_back({start, {}});
    for (int level = 0; level < depth && !frontier.empty(); ++level) {
        std::vector<std::pair<TapPath, std::set<int>>> next;
        for (const auto& [path, tried] : frontier) {
            if (!replay(session, path)) continue;
            const std::set<int> shown = shownControls(session);
            // Read before any tap: each replay below rebuilds the scene and its controls.
            std::map<int, QString> actions;
            const auto before = host.controls();
            for (int index : shown)
                actions[index] = actionOf(host, before[static_cast<std::size_t>(index)]);
            bool atPath = true;  // the session shows the path's state, untapped
            for (int index : shown) {
                // Controls already on show in an earlier state are skipped. If the opening shows
                // 0, 1 and 2 and tapping 1 reveals 3, only 3 is considered next.
                if (tried.count(index)) continue;
                if (!triedActions.insert(actions[index]).second) continue;
                // The first tap uses the state just replayed; later ones must restore it, as the
                // previous tap changed it.
                if (!atPath && !replay(session, path)) break;
                atPath = false;
                const auto controls = host.controls();
                // A replay that does not come back to the same controls has no such one.
                if (index >= static_cast<int>(controls.size())) continue;
                TapControl* control = controls[static_cast<std::size_t>(index)];
                TapPath extended = path;
                extended.taps.push_back(index);
                extended.label += (extended.label.isEmpty() ? "" : "+") + labelOf(host, control);
                const int builds = host.builds();
                if (!session.tap(control)) continue;
                // A changed build count means the tap left this scene build. Such a path is
                // reported but not extended, as replay would refuse it.
                if (host.builds() != builds) {
                    onSwitch(extended, host.sceneName());
                    continue;
                }
                onState(extended);
                std::set<int> known = tried;
                known.insert(shown.begin(), shown.end());
                next.push_back({extended, known});
            }
        }
        frontier = std::move(next);
    }
}

}  // namespace devtools
