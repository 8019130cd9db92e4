#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QWindow>
#include <functional>

namespace platform::qt {

class TapControl;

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

    // Taps the first shown target. False where none is shown and the key leaves the
    // app from here.
    bool press();

  signals:
    void leavesChanged();
    void targetsChanged();

  private:
    QVariantList targets_;
    bool leaves_ = false;
};

// The back key of a window, for the scene it shows (the scene's BackKey, if any): the
// phone's back key goes back, and from where the scene says so leaves the app
// (`leaveRequested`); Escape on a desktop goes back the same way, but never leaves.
// A scene without a BackKey stays as it is.
class BackKeys : public QObject {
    Q_OBJECT

  public:
    explicit BackKeys(QWindow& window);

    void setScene(BackKey* key) { key_ = key; }
    // Asked first on every back: true where it went back itself (the system's own
    // navigation, SceneNavigation::back).
    void setFirst(std::function<bool()> first) { first_ = std::move(first); }
    // The back key pressed in the running scene: false where it asks to leave the app
    // (the phone's back key then leaves; the caller decides what leaving is).
    bool back();

  signals:
    // The phone's back key asked to leave the app.
    void leaveRequested();

  private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWindow& window_;
    QPointer<BackKey> key_;
    std::function<bool()> first_;
};

}  // namespace platform::qt
