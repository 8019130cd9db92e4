/*
 * Implements control actions that show or hide a panel, open a topic in another scene, clear a
 * field, or go back to where a topic was opened from. Setters store a binding and signal it;
 * trigger() acts on it with the services it is given, while describe() and problem() report on the
 * control without acting. ReturnState and ReturnToOriginAction also fetch services in classBegin()
 * and use them in componentComplete(), when QML has set their properties. The state that
 * TopicLinkAction passes to openTopic() comes back through the host's takeReturnState().
 */
#include "platform/qt/panel_actions.h"

#include <QGuiApplication>
#include <QInputMethod>

#include "platform/qt/scene_host.h"
#include "platform/qt/services.h"

namespace platform::qt {

void PanelAction::setPanel(QQuickItem* panel) {
    panel_ = panel;
    emit bindingChanged();
}

void PanelAction::setShown(bool shown) {
    shown_ = shown;
    emit bindingChanged();
}

void PanelAction::trigger(const Services& services) {
    // A panel destroyed since it was set reads as null through the QPointer, and the tap then ends
    // without stepDone().
    if (panel_ == nullptr) return;
    panel_->setVisible(shown_);
    // Focus follows the overlay once the tap is over, as after an operation.
    if (services.host) emit services.host->stepDone();
}

ActionInfo PanelAction::describe(const SceneHost&) const {
    const QString name = panel_ ? panel_->objectName() : QString();
    return {{}, operationName(), operationName() + " " + name, operationName() + name, {}};
}

QString PanelAction::problem(int index, const SceneHost&, const QStringList&) const {
    return panel_ ? QString() : QStringLiteral("control %1 shows no panel").arg(index);
}

void TopicLinkAction::setScene(const QString& scene) {
    scene_ = scene;
    emit bindingChanged();
}

void TopicLinkAction::setClassName(const QString& name) {
    className_ = name;
    emit bindingChanged();
}

void TopicLinkAction::setOperation(const QString& operation) {
    operation_ = operation;
    emit bindingChanged();
}

void TopicLinkAction::setReturnState(const QString& state) {
    returnState_ = state;
    emit bindingChanged();
}

void TopicLinkAction::trigger(const Services& services) {
    if (services.host == nullptr) return;
    QGuiApplication::inputMethod()->hide();
    services.host->openTopic(scene_, className_, operation_, returnState_);
}

ActionInfo TopicLinkAction::describe(const SceneHost&) const {
    return {className_,
            operation_,
            "open topic " + className_ + "." + operation_,
            "result",
            {{"scene", scene_}}};
}

QString TopicLinkAction::problem(int index, const SceneHost&, const QStringList& catalogue) const {
    // An empty result means no problem. Only the scene is checked, ignoring case; a wrong class
    // name or operation is not reported here.
    if (!catalogue.contains(scene_, Qt::CaseInsensitive))
        return QStringLiteral("control %1 opens a topic of \"%2\", no scene of the catalogue")
            .arg(index)
            .arg(scene_);
    return {};
}

void ReturnState::setPanel(QQuickItem* panel) {
    panel_ = panel;
    emit panelChanged();
}

void ReturnState::classBegin() {
    services_ = SceneEngine::servicesFor(this);
}

void ReturnState::componentComplete() {
    if (services_ == nullptr || services_->host == nullptr) return;
    state_ = services_->host->takeReturnState();
    // Empty means there is nothing to restore: the panel keeps the visibility it has and no signal
    // is sent.
    if (state_.isEmpty()) return;
    // Sent before the panel is shown, so that bindings on the state are up to date when it opens.
    emit stateChanged();
    if (panel_) panel_->setVisible(true);
}

void ClearFieldAction::setField(QQuickItem* field) {
    field_ = field;
    emit bindingChanged();
}

void ClearFieldAction::trigger(const Services&) {
    if (field_ == nullptr) return;
    // Set by property name, so the field can be any item type that has a `text` property.
    field_->setProperty("text", QString());
    field_->forceActiveFocus();
}

ActionInfo ClearFieldAction::describe(const SceneHost&) const {
    const QString name = field_ ? field_->objectName() : QString();
    return {{}, operationName(), operationName(), "clear " + name, {}};
}

QString ClearFieldAction::problem(int index, const SceneHost&, const QStringList&) const {
    return field_ ? QString() : QStringLiteral("control %1 clears no field").arg(index);
}

void ReturnToOriginAction::classBegin() {
    services_ = SceneEngine::servicesFor(this);
}

void ReturnToOriginAction::componentComplete() {
    if (services_ == nullptr || services_->host == nullptr) return;
    // The host names the scene once it is built.
    SceneHost* host = services_->host;
    // Until this signal arrives `available` stays false. With this action as the context, the
    // connection ends when it is destroyed, so the lambda cannot run on a dead object.
    connect(host, &SceneHost::sceneBuilt, this, [this, host] {
        const bool available = host->returnsToOrigin();
        if (available == available_) return;
        available_ = available;
        emit availableChanged();
    });
}

void ReturnToOriginAction::trigger(const Services& services) {
    if (services.host) services.host->returnToOrigin();
}

ActionInfo ReturnToOriginAction::describe(const SceneHost&) const {
    return {{}, operationName(), operationName(), "back to where the topic was opened from", {}};
}

QString ReturnToOriginAction::problem(int, const SceneHost&, const QStringList&) const {
    return {};
}

}  // namespace platform::qt
