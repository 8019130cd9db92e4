#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <vector>

namespace platform::qt {

class TapControl;

// Where the visitor was in the scenes on the way to the running one: the controls they
// last activated there and how far each Flickable was scrolled. A scene opened again
// (a page reopened from one of its topics) or the scene the running one was entered
// from (an area menu, back from its page) comes back as it was left: scrolled as it
// was, focus on the most recent of those controls that it shows. A scene opened
// afresh (going on, not back) starts at its top, and the way back from it starts there.
class PlaceMemory {
  public:
    // A control of the running scene was activated (a tap, a key, a screen reader).
    void noteActivated(TapControl* control);
    // The running scene, of that name, is about to go.
    void sceneLeaving(const QString& name, QQuickItem* root);
    // The scene of that name is built and started. Restores its scrolling where it is
    // one that is returned to, and answers the control to focus then; null for none.
    TapControl* sceneBuilt(const QString& name, QQuickItem* root);

  private:
    // A control as a rebuilt scene has it again: what its action does (a link with its
    // scene), and which of the controls doing that it is, in tree order.
    struct ControlKey {
        QString action;
        int occurrence = 0;
        bool operator==(const ControlKey&) const = default;
    };
    struct Place {
        QString scene;
        std::vector<ControlKey> activated;  // oldest first
        std::vector<QPointF> scrolled;      // each Flickable's content position, in tree order
    };

    // A control activated in the running scene whose place among the controls doing the
    // same is not counted yet: counted once the scene is left, in one walk for all of
    // them, rather than a walk of the whole scene at each tap (a viewer's steps).
    struct Pending {
        QPointer<TapControl> control;
        QString action;
    };

    static QString actionKey(const TapControl* control);
    // Counts the pending activations into the running scene's place, oldest first; those
    // whose control is gone are dropped.
    void countPending();
    static std::vector<QQuickItem*> flickables(QQuickItem* root);
    void restore(const Place& place, QQuickItem* root) const;
    TapControl* focusTarget(const Place& place, QQuickItem* root) const;

    // The scenes entered on the way to the running one, the running one last.
    std::vector<Place> trail_;
    QQuickItem* root_ = nullptr;
    std::vector<Pending> pending_;  // oldest first
};

}  // namespace platform::qt
