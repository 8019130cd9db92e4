#pragma once

#include <QtQml/qqmlregistration.h>
#include <QJSValue>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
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
class SceneController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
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
    QList<TopicEntry*> topics_;
    bool topicsMade_ = false;
    const Services* services_ = nullptr;
};

class SceneHost;
class TapControl;

// How the tools see what a control does: the driver lists it, the crawl tries each
// kind once, and a tour's path names the tap.
struct ActionInfo {
    QString controller;  // the class it calls (or the scene links' controller); empty for none
    QString operation;   // the operation's name, or "open", "listen", "handOff", "copy"
    QString kind;        // the same kind does the same wherever it is tapped
    QString label;       // a tap on it in a path's label
    QJsonObject state;   // what the driver lists besides (a link's scene, a reading's state)
};

// What a control does when tapped, held by the one visual control (TapControl, and
// ButtonBase.qml over it): an operation of a controller of its scene, a link to a
// scene, reading a topic aloud, handing an address to the visitor's own apps, or
// copying a text to the clipboard. Each
// describes itself to the tools and names the faults of its own binding.
class ControlAction : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE(
        "a control's action is an Operation, a SceneLink, a Listen, a HandOff or a Copy")

  public:
    using QObject::QObject;

    // Does what a tap asks, with the services of the control's engine.
    virtual void trigger(const Services& services) = 0;
    // The control was hidden, or covered by an overlay.
    virtual void controlHidden() {}
    virtual void controlCovered() {}

    // The operation it names, as the tools match it ("open", "listen", "handOff" for
    // the other kinds).
    virtual QString operationName() const = 0;
    virtual ActionInfo describe(const SceneHost& host) const = 0;
    // What is wrong with its binding in the running scene, as the validator says it of
    // control `index`; empty where nothing is. `catalogue`: the scenes a link may open.
    virtual QString problem(int index, const SceneHost& host,
                            const QStringList& catalogue) const = 0;
};

// The guide's one control: a press and a release inside it, Return or Space while it has
// focus, or a screen reader's press action, trigger its action.
class TapControl : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(platform::qt::ControlAction* action READ action WRITE setAction NOTIFY actionChanged)
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)
    // True while the control has keyboard focus and the visitor is using the keyboard:
    // the control then draws its focus mark. A tap does not mark it.
    Q_PROPERTY(bool focusVisible READ focusVisible NOTIFY focusVisibleChanged)

  public:
    explicit TapControl(QQuickItem* parent = nullptr);

    ControlAction* action() const { return action_; }
    void setAction(ControlAction* action);
    // The operation its action names; empty for none.
    QString operation() const { return action_ ? action_->operationName() : QString(); }
    bool pressed() const { return pressed_; }
    bool focusVisible() const;
    void updateFocusVisible();

    // True where a visitor could act on it: shown (with every item around it) and
    // not covered by an open overlay. Nothing acts on a control that is not.
    bool actionable() const { return isVisible() && isEnabled(); }

    // Triggers its action, as a completed tap does; nothing if not actionable.
    Q_INVOKABLE void activate();

    // The controls under `root` (itself included), in tree order.
    static std::vector<TapControl*> under(QQuickItem* root);

  signals:
    void actionChanged();
    void pressedChanged();
    void focusVisibleChanged();

  protected:
    void classBegin() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void setPressed(bool pressed);
    const Services* services_ = nullptr;
    ControlAction* action_ = nullptr;
    bool focusVisible_ = false;
    bool pressed_ = false;
};

// Calls one operation of a controller of its scene through the dispatcher.
// (Each kind names its base in full: Qt's type registration reads it as written.)
class OperationAction : public platform::qt::ControlAction {
    Q_OBJECT
    QML_NAMED_ELEMENT(Operation)
    Q_PROPERTY(platform::qt::SceneController* controller READ controller WRITE setController NOTIFY
                   bindingChanged)
    Q_PROPERTY(QString operation READ operation WRITE setOperation NOTIFY bindingChanged)

  public:
    using ControlAction::ControlAction;

    SceneController* controller() const { return controller_; }
    void setController(SceneController* controller);
    QString operation() const { return operation_; }
    void setOperation(const QString& operation);

    void trigger(const Services& services) override;
    QString operationName() const override { return operation_; }
    ActionInfo describe(const SceneHost& host) const override;
    QString problem(int index, const SceneHost& host, const QStringList& catalogue) const override;

  signals:
    void bindingChanged();

  private:
    SceneController* controller_ = nullptr;
    QString operation_;
};

// Opens a scene of the catalogue by name, as an operation of the system would: for
// example a page's return control, which opens the page afresh.
class SceneLinkAction : public platform::qt::ControlAction {
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneLink)
    Q_PROPERTY(QString scene READ scene WRITE setScene NOTIFY sceneChanged)

  public:
    using ControlAction::ControlAction;

    QString scene() const { return scene_; }
    void setScene(const QString& scene);

    void trigger(const Services& services) override;
    QString operationName() const override { return QStringLiteral("open"); }
    ActionInfo describe(const SceneHost& host) const override;
    QString problem(int index, const SceneHost& host, const QStringList& catalogue) const override;

  signals:
    void sceneChanged();

  private:
    QString scene_;
};

// Reads a topic aloud in `language` ("en", "ms", "th"), and stops at a second tap. It
// reads the texts shown in the items of `reads`, in order and as they stand when it is
// tapped; the labels of controls, and items that say `readAloud: false`, are left out. Only one
// reads at a time, and it stops once its control is hidden, covered by an overlay or gone with its
// scene.
class ListenAction : public platform::qt::ControlAction {
    Q_OBJECT
    QML_NAMED_ELEMENT(Listen)
    // The items whose shown texts it reads, in this order.
    Q_PROPERTY(QVariantList reads READ reads WRITE setReads NOTIFY bindingChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY bindingChanged)
    // True from a tap until the voice begins (or is found missing): not yet speaking.
    Q_PROPERTY(bool starting READ starting NOTIFY listenStateChanged)
    Q_PROPERTY(bool speaking READ speaking NOTIFY listenStateChanged)
    // True after a reading found no voice for the language, until the next tap.
    Q_PROPERTY(bool noVoice READ noVoice NOTIFY listenStateChanged)

  public:
    using ControlAction::ControlAction;
    ~ListenAction() override;

    QVariantList reads() const { return reads_; }
    void setReads(const QVariantList& reads);
    QString language() const { return language_; }
    void setLanguage(const QString& language);
    bool starting() const;
    bool speaking() const;
    bool noVoice() const;
    // The texts it reads, as shown now.
    QStringList shownTexts() const;
    // Its number with the narrator, from its first tap on.
    Narrator::Reader reader() const { return reader_; }

    void trigger(const Services& services) override;
    void controlHidden() override { stopReading(); }
    void controlCovered() override { stopReading(); }
    QString operationName() const override { return QStringLiteral("listen"); }
    ActionInfo describe(const SceneHost& host) const override;
    QString problem(int index, const SceneHost& host, const QStringList& catalogue) const override;

  signals:
    void bindingChanged();
    void listenStateChanged();

  private:
    // Stops its reading, if it reads.
    void stopReading();
    QVariantList reads_;
    QString language_;
    // The guide's narrator, from the first tap on: it outlives every scene.
    Narrator* narrator_ = nullptr;
    Narrator::Reader reader_ = Narrator::kNoReader;
};

// Hands an address to one of the visitor's own apps: "tel:…" to the dialer,
// "geo:0,0?q=…" to the maps app. The guide sends nothing itself. Where the device has
// no app for it, `refused` is true until the control is hidden.
class HandOffAction : public platform::qt::ControlAction {
    Q_OBJECT
    QML_NAMED_ELEMENT(HandOff)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(bool refused READ refused NOTIFY refusedChanged)

  public:
    using ControlAction::ControlAction;

    QString url() const { return url_; }
    void setUrl(const QString& url);
    bool refused() const { return refused_; }

    void trigger(const Services& services) override;
    void controlHidden() override { setRefused(false); }
    QString operationName() const override { return QStringLiteral("handOff"); }
    ActionInfo describe(const SceneHost& host) const override;
    QString problem(int index, const SceneHost& host, const QStringList& catalogue) const override;

  signals:
    void urlChanged();
    void refusedChanged();

  private:
    void setRefused(bool refused);
    QString url_;
    bool refused_ = false;
};

// Puts `text` on the device's clipboard, byte for byte, for the visitor to paste into
// another app (a telephone number where no app takes calls, a place's name). `copied`
// is true from a tap until the control is hidden or its text changes.
class CopyAction : public platform::qt::ControlAction {
    Q_OBJECT
    QML_NAMED_ELEMENT(Copy)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool copied READ copied NOTIFY copiedChanged)

  public:
    using ControlAction::ControlAction;

    QString text() const { return text_; }
    void setText(const QString& text);
    bool copied() const { return copied_; }

    void trigger(const Services& services) override;
    void controlHidden() override { setCopied(false); }
    QString operationName() const override { return QStringLiteral("copy"); }
    ActionInfo describe(const SceneHost& host) const override;
    QString problem(int index, const SceneHost& host, const QStringList& catalogue) const override;

  signals:
    void textChanged();
    void copiedChanged();

  private:
    void setCopied(bool copied);
    QString text_;
    bool copied_ = false;
};

// A layer over the scene (a panel, a full-screen picture) that, while shown, is all a
// visitor can reach: the controls outside it are inert (not focusable, not tappable,
// no action) and left out of the accessibility tree; focus moves into it when it
// opens and back to where it was when it closes, or to `returnFocus` where scene data
// names the control it stands for (a gallery's thumbnail for its picture). (Scene data
// gives it the dialog role and its name.) An `opaque` one hides the whole window, and
// what it covers is not drawn while it is shown (faded out: still visible, as the
// tools see it).
class Overlay : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* returnFocus MEMBER returnFocus_ NOTIFY returnFocusChanged)
    Q_PROPERTY(bool opaque MEMBER opaque_ NOTIFY opaqueChanged)

  public:
    explicit Overlay(QQuickItem* parent = nullptr);
    ~Overlay() override;
    QQuickItem* returnFocus() const { return returnFocus_; }

  signals:
    void returnFocusChanged();
    void opaqueChanged();

  protected:
    void classBegin() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

  private:
    void cover(bool covering);

    const Services* services_ = nullptr;
    QPointer<QQuickItem> returnFocus_;
    bool opaque_ = false;
    // What this overlay covers.
    std::vector<QPointer<QQuickItem>> covered_;
};

}  // namespace platform::qt
