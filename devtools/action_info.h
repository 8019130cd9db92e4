#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace platform::qt {
class ControlAction;
class SceneHost;
}  // namespace platform::qt

namespace devtools {

// How the tools see what a control does: the driver lists it, the crawl tries each
// kind once, and a tour's path names the tap.
struct ActionInfo {
    QString controller;  // the class it calls (or the scene links' controller); empty for none
    QString operation;   // the operation's name, or "open", "listen", "handOff", "copy"
    QString kind;        // the same kind does the same wherever it is tapped
    QString label;       // a tap on it in a path's label
    QJsonObject state;   // what the driver lists besides (a link's scene, a reading's state)
};

// What `action` does, in the running scene of `host`.
ActionInfo describe(const platform::qt::ControlAction& action, const platform::qt::SceneHost& host);

// What is wrong with the binding of `action` in the running scene, as the validator
// says it of control `index`; empty where nothing is. `catalogue`: the scenes a link
// may open.
QString problem(const platform::qt::ControlAction& action, int index,
                const platform::qt::SceneHost& host, const QStringList& catalogue);

}  // namespace devtools
