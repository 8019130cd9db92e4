#pragma once

#include <QtQml/qqmlregistration.h>
#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "platform/class_registry.h"
#include "platform/narrator.h"

class QQmlEngine;

namespace platform::qt {

// The classes that the scenes built by an engine may name, which the engine carries
// for its scene objects. The registry outlives the engine's scenes.
void setClassRegistry(QQmlEngine& engine, const ClassRegistry* registry);
const ClassRegistry* classRegistryOf(const QQmlEngine* engine);

// One topic of a page class, as its scene lays it out: the operation that opens it,
// the caption of the control that calls it, the text slots it sets, in order, and the
// place its "Find on a map" control hands to a maps app ("" for none).
class TopicEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a page class's topics come from the class")
    Q_PROPERTY(QString operation READ operation CONSTANT)
    Q_PROPERTY(QString caption READ caption CONSTANT)
    Q_PROPERTY(QStringList slotNames READ slotNames CONSTANT)
    Q_PROPERTY(QString place READ place CONSTANT)

  public:
    TopicEntry(QString operation, QString caption, QStringList slotNames, QString place,
               QObject* parent)
        : QObject(parent),
          operation_(std::move(operation)),
          caption_(std::move(caption)),
          slotNames_(std::move(slotNames)),
          place_(std::move(place)) {}

    QString operation() const { return operation_; }
    QString caption() const { return caption_; }
    QStringList slotNames() const { return slotNames_; }
    QString place() const { return place_; }

  private:
    QString operation_;
    QString caption_;
    QStringList slotNames_;
    QString place_;
};

// Scene data's declaration of one controller: its class by name and its fields,
// for example  Controller { className: "lgSetting"; fields: ({ panel: p, btclose: b }) }
// An array field takes a list of items.
//
// `textOperations` gives, from the class's registration, each operation that sets
// texts with the text fields it sets, in the class's order:
// [{ operation: "HalabalaForest1", slots: ["text_Feature1", …] }, …]. Scene data
// lays out a control and its text slots from it instead of repeating the names.
//
// A page class tells its scene the rest of what it knows, typed, so that qmllint
// checks every use: its topics (`topics`: operation, caption, slot names and place; the
// tools read the same as `textOperations`), the scene's name, its area and category,
// its gallery's size and its two returns. An area menu's class tells which of its
// operations opens a category page (`categoryOperation`).
class SceneController : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Controller)
    Q_PROPERTY(QString className READ className WRITE setClassName NOTIFY classNameChanged)
    Q_PROPERTY(QJSValue fields READ fields WRITE setFields NOTIFY fieldsChanged)
    // Change with the class only: fields are often laid out from them.
    Q_PROPERTY(QVariantList textOperations READ textOperations NOTIFY classNameChanged)
    Q_PROPERTY(
        QQmlListProperty<platform::qt::TopicEntry> topics READ topics NOTIFY classNameChanged)
    Q_PROPERTY(QString sceneName READ sceneName NOTIFY classNameChanged)
    Q_PROPERTY(QString area READ area NOTIFY classNameChanged)
    Q_PROPERTY(int category READ category NOTIFY classNameChanged)
    Q_PROPERTY(int pictureCount READ pictureCount NOTIFY classNameChanged)
    Q_PROPERTY(QString mainMenuOperation READ mainMenuOperation NOTIFY classNameChanged)
    Q_PROPERTY(QString areaMenuOperation READ areaMenuOperation NOTIFY classNameChanged)

  public:
    using QObject::QObject;

    QString className() const { return className_; }
    void setClassName(const QString& name);
    QJSValue fields() const { return fields_; }
    void setFields(const QJSValue& fields);
    QVariantList textOperations() const;
    QQmlListProperty<TopicEntry> topics();
    QString sceneName() const;
    QString area() const;
    int category() const;
    int pictureCount() const;
    QString mainMenuOperation() const;
    QString areaMenuOperation() const;

    // The operation that opens the page of `category` (1 to 6) of `area` ("ai",
    // "phu") in `language` ("EN", "My", "Th"); "" where the class has none.
    Q_INVOKABLE QString categoryOperation(const QString& area, const QString& language,
                                          int category) const;

  signals:
    void classNameChanged();
    void fieldsChanged();

  private:
    // The class named, in the registry of the engine that made this; null before.
    const ClassInfo* classInfo() const;

    QString className_;
    QJSValue fields_;
    QList<TopicEntry*> topics_;
    bool topicsMade_ = false;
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

  signals:
    void bindingChanged();
    void pressedChanged();
    void focusVisibleChanged();

  protected:
    // What the control does once activated.
    virtual void perform();
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void setPressed(bool pressed);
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
    // The guide's narrator, from the first tap on: it outlives every scene.
    Narrator* narrator_ = nullptr;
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

// What scene data asks of a topic's texts to hand them on:
//   Contacts.phoneNumbers(texts)  [{ shown: "0-7328-5111", url: "tel:073285111" }, …]
//   Contacts.mapSearch(place)     "geo:0,0?q=…"
class Contacts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

  public:
    using QObject::QObject;
    Q_INVOKABLE QVariantList phoneNumbers(const QStringList& texts) const;
    Q_INVOKABLE QString mapSearch(const QString& place) const;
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
    void itemChange(ItemChange change, const ItemChangeData& value) override;
};

// What the back key (Android back, Escape on a desktop) does in a scene: it taps the
// first of `targets` that is shown; where none is, it leaves the app if `leaves`.
class BackKey : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList targets READ targets WRITE setTargets NOTIFY targetsChanged)
    Q_PROPERTY(bool leaves READ leaves WRITE setLeaves NOTIFY leavesChanged)

  public:
    using QObject::QObject;

    QVariantList targets() const { return targets_; }
    void setTargets(const QVariantList& targets);
    // The targets that are controls, in their order.
    QList<TapControl*> targetList() const;
    bool leaves() const { return leaves_; }
    void setLeaves(bool leaves);

  signals:
    void leavesChanged();
    void targetsChanged();

  private:
    QVariantList targets_;
    bool leaves_ = false;
};

}  // namespace platform::qt
