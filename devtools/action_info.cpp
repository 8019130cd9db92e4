/*
 * Turns a control's action into what the tools need: an ActionInfo to list and compare it by, and
 * a sentence on what is wrong with its binding. Both entry points, describe and problem, find the
 * action's concrete type by a chain of qobject_casts, where the first match wins, and mostly hand
 * it to a helper for that type. The crawl compares the kind strings built here, so two actions
 * with equal kinds count as one tap to try. Nothing is stored between calls: answers come from the
 * action, the scene host and the catalogue.
 */
#include "devtools/action_info.h"

#include "app/return_to_origin_qml.h"
#include "app/topic_link_qml.h"
#include "platform/qt/clear_field_action.h"
#include "platform/qt/copy_action.h"
#include "platform/qt/hand_off_action.h"
#include "platform/qt/listen_action.h"
#include "platform/qt/operation_action.h"
#include "platform/qt/panel_action.h"
#include "platform/qt/player_action.h"
#include "platform/qt/scene_host.h"
#include "platform/qt/scene_link_action.h"

namespace devtools {

using namespace platform::qt;
using app::ReturnToOriginAction;
using app::TopicLinkAction;

namespace {

// The controller field comes from the scene's declaration and stays empty when the host knows no
// such controller. The kind takes its class name from the controller object itself, so an
// operation "save" on a class "Notes" gives "Notes.save", and without a controller ".save".
ActionInfo describeOperation(const OperationAction& a, const SceneHost& host) {
    const BoundController* bound = host.controllerOf(a.controller());
    const QString cls = a.controller() ? a.controller()->className() : QString();
    return {bound ? bound->declaration->className() : QString(),
            a.operation(),
            cls + QLatin1Char('.') + a.operation(),
            a.operation(),
            {}};
}

// Tests run from the most basic fault to the most specific and stop at the first, so a control
// gets one message at most. The index is put into the text as given, to match the caller's
// numbering.
QString operationProblem(const OperationAction& a, int index, const SceneHost& host) {
    const QString where = QStringLiteral("control %1 (\"%2\")").arg(index).arg(a.operation());
    const BoundController* owner = host.controllerOf(a.controller());
    if (a.controller() == nullptr) return where + " names no controller";
    if (owner == nullptr) return where + " names a controller outside its scene";
    // An unknown class is reported with the scene's binding problems.
    if (owner->cls == nullptr || owner->cls->operation(a.operation().toStdString())) return {};
    // Reached only with a resolved class, so its name can be read here.
    return where + " is bound to an operation that " + QString::fromStdString(owner->cls->name) +
           " does not have";
}

// The kind holds the target scene, so two links to one scene are the same kind, while links to
// different scenes are tried separately.
ActionInfo describeLink(const SceneLinkAction& a, const SceneHost& host) {
    return {host.linkController(),
            a.operationName(),
            "open " + a.scene(),
            a.operationName(),
            {{"scene", a.scene()}}};
}

// The comparison ignores case: a link to "Home" is accepted when the catalogue lists "home".
QString linkProblem(const SceneLinkAction& a, int index, const QStringList& catalogue) {
    if (catalogue.contains(a.scene(), Qt::CaseInsensitive)) return {};
    return QStringLiteral("control %1 links to \"%2\", no scene of the catalogue")
        .arg(index)
        .arg(a.scene());
}

ActionInfo describeListen(const ListenAction& a) {
    // Every topic is read the same way: trying one shows them all.
    return {{},
            a.operationName(),
            a.operationName(),
            a.operationName(),
            {{"language", a.language()},
             {"starting", a.starting()},
             {"speaking", a.speaking()},
             {"noVoice", a.noVoice()},
             {"paused", a.paused()},
             {"part", a.part()},
             {"parts", a.parts()},
             {"speed", a.speed()},
             {"readsOn", a.readsOn()}}};
}

// Both a language and texts are needed. When both are lacking, the message names the language, as
// that is tested first.
QString listenProblem(const ListenAction& a, int index) {
    if (!a.language().isEmpty() && !a.texts().isEmpty()) return {};
    return QStringLiteral("listen control %1 names no %2")
        .arg(index)
        .arg(a.language().isEmpty() ? "language" : "texts");
}

// The scheme is everything before the first colon: "tel:123" gives the kind "hand off tel" and the
// label "call", while "geo:1,2" gives "hand off geo" and "find".
ActionInfo describeHandOff(const HandOffAction& a) {
    // Every number is handed to the dialer, and every place to the maps app, the same way.
    const QString scheme = a.url().section(QLatin1Char(':'), 0, 0);
    return {
        {},
        a.operationName(),
        "hand off " + scheme,
        a.url().startsWith(QLatin1String("tel:")) ? QStringLiteral("call") : QStringLiteral("find"),
        {{"url", a.url()}, {"refused", a.refused()}}};
}

ActionInfo describeCopy(const CopyAction& a) {
    // Every text is copied the same way.
    return {{}, a.operationName(), "copy", "copy", {{"copies", a.text()}, {"copied", a.copied()}}};
}

// The panel's object name is part of the kind, so the same operation on two differently named
// panels is tried once for each. Without a panel the name is empty.
ActionInfo describePanel(const PanelAction& a) {
    const QString name = a.panel() ? a.panel()->objectName() : QString();
    return {{}, a.operationName(), a.operationName() + " " + name, a.operationName() + name, {}};
}

// Class and operation make up the kind, and the scene goes into the state only. Links to one topic
// therefore count as one kind, and every topic link has the same label, "result".
ActionInfo describeTopicLink(const TopicLinkAction& a) {
    return {a.className(),
            a.operation(),
            "open topic " + a.className() + "." + a.operation(),
            "result",
            {{"scene", a.scene()}}};
}

QString topicLinkProblem(const TopicLinkAction& a, int index, const QStringList& catalogue) {
    if (!catalogue.contains(a.scene(), Qt::CaseInsensitive))
        return QStringLiteral("control %1 opens a topic of \"%2\", no scene of the catalogue")
            .arg(index)
            .arg(a.scene());
    return {};
}

// The action's own name serves as operation, kind and label, so each differently named step is a
// kind of its own.
ActionInfo describePlayer(const PlayerAction& a) {
    return {{}, a.name(), a.name(), a.name(), QJsonObject::fromVariantMap(a.state())};
}

// The field's name appears in the label but not in the kind, so controls with this operation name
// count as one kind whichever field they clear.
ActionInfo describeClearField(const ClearFieldAction& a) {
    const QString name = a.field() ? a.field()->objectName() : QString();
    return {{}, a.operationName(), a.operationName(), "clear " + name, {}};
}

}  // namespace

// qobject_cast gives null for another type, so control falls through to the next test. A new
// action type needs its case here, and one in problem if its binding can be wrong.
ActionInfo describe(const ControlAction& action, const SceneHost& host) {
    if (auto* a = qobject_cast<const OperationAction*>(&action)) return describeOperation(*a, host);
    if (auto* a = qobject_cast<const SceneLinkAction*>(&action)) return describeLink(*a, host);
    if (auto* a = qobject_cast<const ListenAction*>(&action)) return describeListen(*a);
    if (auto* a = qobject_cast<const HandOffAction*>(&action)) return describeHandOff(*a);
    if (auto* a = qobject_cast<const CopyAction*>(&action)) return describeCopy(*a);
    if (auto* a = qobject_cast<const PanelAction*>(&action)) return describePanel(*a);
    if (auto* a = qobject_cast<const TopicLinkAction*>(&action)) return describeTopicLink(*a);
    if (auto* a = qobject_cast<const ClearFieldAction*>(&action)) return describeClearField(*a);
    if (auto* a = qobject_cast<const PlayerAction*>(&action)) return describePlayer(*a);
    if (qobject_cast<const ReturnToOriginAction*>(&action))
        return {{},
                action.operationName(),
                action.operationName(),
                "back to where the topic was opened from",
                {}};
    // Types without a case above are told apart by their operation name alone.
    return {{}, action.operationName(), action.operationName(), action.operationName(), {}};
}

// An empty string means no problem was found; callers must test for that and not for a separate
// flag. The checks read the action's properties and the host's bindings, and do not tap the
// control.
QString problem(const ControlAction& action, int index, const SceneHost& host,
                const QStringList& catalogue) {
    if (auto* a = qobject_cast<const OperationAction*>(&action))
        return operationProblem(*a, index, host);
    if (auto* a = qobject_cast<const SceneLinkAction*>(&action))
        return linkProblem(*a, index, catalogue);
    if (auto* a = qobject_cast<const ListenAction*>(&action)) return listenProblem(*a, index);
    // Only an empty address is reported; its scheme and form are not judged.
    if (auto* a = qobject_cast<const HandOffAction*>(&action))
        return a->url().isEmpty() ? QStringLiteral("control %1 hands nothing on").arg(index)
                                  : QString();
    if (auto* a = qobject_cast<const CopyAction*>(&action))
        return a->text().isEmpty() ? QStringLiteral("control %1 copies nothing").arg(index)
                                   : QString();
    if (auto* a = qobject_cast<const PanelAction*>(&action))
        return a->panel() ? QString() : QStringLiteral("control %1 shows no panel").arg(index);
    if (auto* a = qobject_cast<const TopicLinkAction*>(&action))
        return topicLinkProblem(*a, index, catalogue);
    if (auto* a = qobject_cast<const ClearFieldAction*>(&action))
        return a->field() ? QString() : QStringLiteral("control %1 clears no field").arg(index);
    if (auto* a = qobject_cast<const PlayerAction*>(&action))
        return a->name().isEmpty() ? QStringLiteral("player control %1 names no step").arg(index)
                                   : QString();
    // Types without a check, such as the return to the origin, report nothing.
    return {};
}

}  // namespace devtools
