#pragma once

#include <QtQml/qqmlregistration.h>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/QQmlParserStatus>

#include "platform/class_registry.h"
#include "platform/qt/services.h"

namespace platform::qt {

// Scene data's declaration of one controller: its class by name and its fields,
// for example  Controller { className: "MenuPanel"; fields: ({ panel: p, btclose: b }) }
// An array field takes a list of items.
//
// `textOperations` gives, from the class's registration, each operation that sets
// texts with the text fields it sets, in the class's order:
// [{ operation: "HalabalaForest1", slots: ["text_Feature1", …] }, …]. Scene data
// lays out a control and its text slots from it instead of repeating the names.
class SceneController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(Controller)
    Q_PROPERTY(QString className READ className WRITE setClassName NOTIFY classNameChanged)
    Q_PROPERTY(QJSValue fields READ fields WRITE setFields NOTIFY fieldsChanged)
    // Change with the class only: fields are often laid out from them.
    Q_PROPERTY(QVariantList textOperations READ textOperations NOTIFY classNameChanged)

  public:
    using QObject::QObject;

    QString className() const { return className_; }
    void setClassName(const QString& name);
    QJSValue fields() const { return fields_; }
    void setFields(const QJSValue& fields);
    QVariantList textOperations() const;
    // The registered class it names; null where none is (or outside a SceneEngine).
    const ClassInfo* classInfo() const;

    void classBegin() override;
    void componentComplete() override {}

  signals:
    void classNameChanged();
    void fieldsChanged();

  private:
    QString className_;
    QJSValue fields_;
    const Services* services_ = nullptr;
};

}  // namespace platform::qt
