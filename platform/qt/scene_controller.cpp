/*
 * Holds a scene's declaration of a controller and answers questions about the class it names. The
 * fields are kept as the raw script value; the class is looked up in the registry by name at each
 * call, so nothing has to be refreshed when the name changes.
 */
#include "platform/qt/scene_controller.h"

#include <QQmlEngine>

namespace platform::qt {

void SceneController::setClassName(const QString& name) {
    if (name == className_) return;
    className_ = name;
    emit classNameChanged();
}

void SceneController::setFields(const QJSValue& fields) {
    fields_ = fields;
    emit fieldsChanged();
}

// QML calls this before it assigns any property, so bindings that read textOperations already find
// the services.
void SceneController::classBegin() {
    services_ = SceneEngine::servicesFor(this);
}

const ClassInfo* SceneController::classInfo() const {
    if (services_ == nullptr || services_->classes == nullptr) return nullptr;
    return services_->classes->find(className_.toStdString());
}

namespace {

QStringList slotNamesOf(const OperationInfo& op) {
    QStringList names;
    for (const std::string& text : op.texts) names << QString::fromStdString(text);
    return names;
}

}  // namespace

QVariantList SceneController::textOperations() const {
    QVariantList list;
    const ClassInfo* cls = classInfo();
    if (cls == nullptr) return list;
    for (const OperationInfo& op : cls->operations) {
        // An operation that sets no texts has no slots to lay out and is left out.
        if (op.texts.empty()) continue;
        list << QVariantMap{{QStringLiteral("operation"), QString::fromStdString(op.name)},
                            {QStringLiteral("caption"), QString::fromStdString(op.caption)},
                            {QStringLiteral("slots"), slotNamesOf(op)}};
    }
    return list;
}

}  // namespace platform::qt
