#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include "platform/qt/services.h"

namespace platform::qt {

// What a control does when tapped, held by the one visual control (TapControl, and
// ButtonBase.qml over it): an operation of a controller of its scene, a link to a
// scene, reading a topic aloud, handing an address to the visitor's own apps, or
// copying a text to the clipboard. (How the tools see and check one is theirs:
// devtools/action_info.h.)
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
};

}  // namespace platform::qt
