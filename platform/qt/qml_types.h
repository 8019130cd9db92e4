#pragma once

#include <QtQml/qqmlregistration.h>
#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/QQmlParserStatus>
#include <vector>

#include "platform/class_registry.h"
#include "platform/narrator.h"
#include "platform/qt/services.h"

namespace platform::qt {

// Scene data's declaration of one controller: its class by name and its fields,
// for example  Controller { className: "lgSetting"; fields: ({ panel: p, btclose: b }) }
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
    // Changes with the class only: fields are often laid out from it.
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

// A control bound to one operation of a controller of its scene. A press and a
// release inside it call the operation through the dispatcher.
class TapControl : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(platform::qt::SceneController* controller READ controller WRITE setController NOTIFY
                   bindingChanged)
    Q_PROPERTY(QString operation READ operation WRITE setOperation NOTIFY bindingChanged)
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)
    // True while the control has keyboard focus and the visitor is using the keyboard:
    // the control then draws its focus mark. A tap does not mark it.
    Q_PROPERTY(bool focusVisible READ focusVisible NOTIFY focusVisibleChanged)

  public:
    explicit TapControl(QQuickItem* parent = nullptr);

    SceneController* controller() const { return controller_; }
    void setController(SceneController* controller);
    QString operation() const { return operation_; }
    void setOperation(const QString& operation);
    bool pressed() const { return pressed_; }
    bool focusVisible() const;
    void updateFocusVisible();

    // True where a visitor could act on it: shown (with every item around it) and
    // not covered by an open overlay. Nothing acts on a control that is not.
    bool actionable() const { return isVisible() && isEnabled(); }

    // Calls the bound operation, as a completed tap does; nothing if not actionable.
    Q_INVOKABLE void activate();

    // The controls under `root` (itself included), in tree order.
    static std::vector<TapControl*> under(QQuickItem* root);

  signals:
    void bindingChanged();
    void pressedChanged();
    void focusVisibleChanged();

  protected:
    // What the control does once activated.
    virtual void perform();
    void classBegin() override;
    // The services of the engine that made it; null for a control made outside one.
    const Services* services() const { return services_; }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void setPressed(bool pressed);
    const Services* services_ = nullptr;
    bool focusVisible_ = false;
    SceneController* controller_ = nullptr;
    QString operation_;
    bool pressed_ = false;
};

// A control that opens a scene of the catalogue by name, as an operation of the
// system would: for example a page's return control, which opens the page afresh.
class SceneLink : public platform::qt::TapControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString scene READ scene WRITE setScene NOTIFY sceneChanged)

  public:
    using TapControl::TapControl;

    QString scene() const { return scene_; }
    void setScene(const QString& scene);

  protected:
    void perform() override;

  signals:
    void sceneChanged();

  private:
    QString scene_;
};

// A control that reads a topic aloud in `language` ("en", "ms", "th"), and stops at
// a second tap. It reads the texts shown in the items of `reads`, in order and as they
// stand when it is tapped; the labels of controls are left out. Only one control
// reads at a time, and it stops once it is hidden, covered by an overlay or gone
// with its scene.
class ListenControl : public platform::qt::TapControl {
    Q_OBJECT
    QML_ELEMENT
    // The items whose shown texts it reads, in this order.
    Q_PROPERTY(QVariantList reads READ reads WRITE setReads NOTIFY bindingChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY bindingChanged)
    Q_PROPERTY(bool speaking READ speaking NOTIFY listenStateChanged)
    // True after a reading found no voice for the language, until the next tap.
    Q_PROPERTY(bool noVoice READ noVoice NOTIFY listenStateChanged)

  public:
    using TapControl::TapControl;
    ~ListenControl() override;

    QVariantList reads() const { return reads_; }
    void setReads(const QVariantList& reads);
    QString language() const { return language_; }
    void setLanguage(const QString& language);
    bool speaking() const;
    bool noVoice() const;
    // The texts it reads, as shown now.
    QStringList shownTexts() const;
    // Its number with the narrator, from its first tap on.
    Narrator::Reader reader() const { return reader_; }

  signals:
    void listenStateChanged();

  protected:
    void perform() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

  private:
    // Stops its reading, if it reads.
    void stopReading();
    QVariantList reads_;
    QString language_;
    Narrator::Reader reader_ = Narrator::kNoReader;  // given at the first tap
};

// A control that hands an address to one of the visitor's own apps: "tel:…" to the
// dialer, "geo:0,0?q=…" to the maps app. The guide sends nothing itself. Where the
// device has no app for it, `refused` is true until the control is hidden.
class HandOffControl : public platform::qt::TapControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY bindingChanged)
    Q_PROPERTY(bool refused READ refused NOTIFY refusedChanged)

  public:
    using TapControl::TapControl;

    QString url() const { return url_; }
    void setUrl(const QString& url);
    bool refused() const { return refused_; }

  signals:
    void refusedChanged();

  protected:
    void perform() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

  private:
    void setRefused(bool refused);
    QString url_;
    bool refused_ = false;
};

// A layer over the scene (a panel, a full-screen picture) that, while shown, is all a
// visitor can reach: the controls outside it are inert (not focusable, not tappable,
// no action) and left out of the accessibility tree; focus moves into it when it
// opens and back to where it was when it closes. (Scene data gives it the dialog role
// and its name.)
class Overlay : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

  public:
    explicit Overlay(QQuickItem* parent = nullptr);

  protected:
    void classBegin() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

  private:
    const Services* services_ = nullptr;
};

}  // namespace platform::qt
