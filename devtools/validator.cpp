/*
 * Checks a guide's scenes in stages and gathers what is wrong in one CheckReport: the catalogue
 * against the scene files, each scene opened by itself, then a crawl from the start scene by taps
 * and waits. The last two stages fill one set of controller and operation pairs, and the crawl
 * also keeps a set of the scenes it reached. The registry and the catalogue are compared with
 * those sets at the end, so both stages must have run by then. A problem becomes a line of text,
 * and the check goes on with the next item.
 */
#include "devtools/validator.h"
#include "devtools/action_info.h"
#include "devtools/wait.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <set>

#include "devtools/crawl.h"

namespace devtools {

using namespace platform;
using namespace platform::qt;

namespace {

// A scene's URL (or the folder of the scene files) as a path QFile and QDir read.
QString localPath(const QString& url) {
    // Qt's file classes know a resource by ":/", not "qrc:/". Dropping the four characters of
    // "qrc:" turns "qrc:/scenes/A.qml" into ":/scenes/A.qml".
    if (url.startsWith(QStringLiteral("qrc:"))) return QLatin1Char(':') + url.mid(4);
    if (url.startsWith(QStringLiteral("file:"))) return QUrl(url).toLocalFile();
    return url;
}
QString localPath(const QUrl& url) {
    return localPath(url.toString());
}
QString resourceDir(const SceneDirectory& directory) {
    return localPath(directory.urlPrefix);
}

using BoundOperation = std::pair<std::string, std::string>;

// Expects `scene` to be open in the host already; the name itself only labels the problems. An
// action gets into `bound` only when problem() finds nothing wrong with it, so an operation whose
// sole control is faulty can be reported again by checkScenes, as bound to no control.
void checkControls(Session& session, const ClassRegistry& registry, const QString& scene,
                   CheckReport& report, std::set<BoundOperation>& bound) {
    SceneHost& host = session.host();
    const auto controls = host.controls();
    report.controls += static_cast<int>(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlAction* action = controls[i]->action();
        if (action == nullptr) {
            report.problems << QStringLiteral("%1: control %2 does nothing").arg(scene).arg(i);
            continue;
        }
        const QString problem =
            devtools::problem(*action, static_cast<int>(i), host, session.directory().catalogue);
        if (!problem.isEmpty()) {
            report.problems << scene + ": " + problem;
            continue;
        }
        const ActionInfo info = describe(*action, host);
        if (info.controller.isEmpty()) continue;
        bound.insert({info.controller.toStdString(), info.operation.toStdString()});
        // A topic's control is named by the topic's caption, as its class has it.
        const ClassInfo* cls = registry.find(info.controller.toStdString());
        const OperationInfo* op = cls ? cls->operation(info.operation.toStdString()) : nullptr;
        if (op == nullptr || op->caption.empty()) continue;
        // Without an accessible interface the name counts as empty. The caption is not empty by
        // this point, so such a control is reported too.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(controls[i]);
        const QString name = accessible ? accessible->text(QAccessible::Name) : QString();
        const QString caption = QString::fromStdString(op->caption);
        if (name != caption) {
            report.problems << QStringLiteral(
                                   "%1: control %2 (\"%3\") is named \"%4\"; its topic is \"%5\"")
                                   .arg(scene)
                                   .arg(i)
                                   .arg(info.operation, name, caption);
        }
    }
}

// The controls that a tap brings (a picture's viewer and its steps, made while it is
// shown): each names an operation its class has, and counts as that operation's control.
void checkShownControls(Session& session, const QString& scene, CheckReport& report,
                        std::set<BoundOperation>& bound) {
    SceneHost& host = session.host();
    const auto controls = host.controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlAction* action = controls[i]->action();
        if (action == nullptr || !controls[i]->isVisible()) continue;
        const QString problem =
            devtools::problem(*action, static_cast<int>(i), host, session.directory().catalogue);
        if (!problem.isEmpty()) {
            // The crawl calls this for each path of a walk, so one fault can come up many times.
            // Its text is added only if checkControls or an earlier path has not put it there.
            if (!report.problems.contains(scene + ": " + problem))
                report.problems << scene + ": " + problem;
            continue;
        }
        const ActionInfo info = describe(*action, host);
        if (!info.controller.isEmpty())
            bound.insert({info.controller.toStdString(), info.operation.toStdString()});
    }
}

}  // namespace

QStringList packagedSceneFiles(const SceneDirectory& directory) {
    QStringList names;
    const auto files = QDir(resourceDir(directory)).entryInfoList({"*.qml"}, QDir::Files);
    for (const QFileInfo& file : files) names << file.completeBaseName();
    return names;
}

CheckReport checkScenes(Session& session, const ClassRegistry& registry) {
    CheckReport report;
    const SceneDirectory& directory = session.directory();
    SceneHost& host = session.host();

    for (const QString& name : directory.catalogue) {
        if (!QFile::exists(localPath(directory.source(name).url))) {
            report.problems << name + ": catalogue scene has no scene file";
        }
    }
    for (const QString& file : packagedSceneFiles(directory)) {
        if (!directory.catalogue.contains(file)) {
            report.problems << file + ".qml: scene file of no catalogue scene";
        }
    }

    std::set<BoundOperation> bound;
    for (const QString& name : directory.catalogue) {
        if (!host.open(name)) {
            report.problems << name + ": cannot be built: " + host.lastError();
            continue;
        }
        ++report.scenes;
        report.problems << host.bindingProblems();
        checkControls(session, registry, name, report, bound);
    }
    // Crawl from the start scene with real taps, and with time passing where a
    // scene moves on by itself.
    std::set<QString> reached{directory.startScene};
    // The crawl's work list, taken from the back. `reached` decides what goes in: insert() yields
    // true only for a scene not met before, so two scenes that lead to each other are walked once
    // each and the loop ends.
    std::vector<QString> queue{directory.startScene};
    while (!queue.empty()) {
        const QString scene = queue.back();
        queue.pop_back();
        auto arrive = [&](const QString& target) {
            if (reached.insert(target).second) queue.push_back(target);
        };
        walkScene(
            session, scene, 2,
            [&](const TapPath&) { checkShownControls(session, scene, report, bound); },
            [&](const TapPath&, const QString& target) { arrive(target); });
        // The walk's taps may have left the host in another scene or state, so the scene is opened
        // anew. The build count is read after that, or the opening itself would pass for a switch.
        // On a virtual clock the 60 seconds pass at once; on a real one each scene would hold the
        // crawl for a minute.
        if (host.open(scene)) {
            const int builds = host.builds();
            waitSeconds(session, 60.0);
            if (host.builds() != builds) arrive(host.sceneName());
        }
    }
    for (const ClassInfo* cls : registry.all()) {
        for (const OperationInfo& op : cls->operations) {
            if (!bound.count({cls->name, op.name})) {
                report.problems << QString::fromStdString(cls->name + "." + op.name) +
                                       " is bound to no control of any scene";
            }
        }
    }

    // Goes through the catalogue, not the set, so `report.reached` comes out in catalogue order.
    for (const QString& name : directory.catalogue) {
        if (reached.count(name)) {
            report.reached << name;
        } else {
            report.problems << name + ": not reached by taps from " + directory.startScene;
        }
    }
    return report;
}

}  // namespace devtools
