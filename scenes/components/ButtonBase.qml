import QtQuick
import Guide
import Guide.Platform

// The guide's one button. To a screen reader it is a button, which its press action
// taps; it draws its focus mark while the keyboard is in use; and a tap triggers its
// `action`. A plain button calls an operation of a controller of its scene
// (`controller`, `operation`); LinkButton, HandOffButton and ListenBar give it another
// action. A control built on it gives its accessible name and its look, and the corner
// radius of its focus mark.
TapControl {
    id: control
    property alias controller: operationAction.controller
    property alias operation: operationAction.operation
    property real focusRadius: Theme.radius

    action: operationAction
    Accessible.role: Accessible.Button
    Accessible.onPressAction: control.activate()

    Operation { id: operationAction }

    // Made while the mark shows: a page has many controls, and one has focus.
    Loader {
        id: mark
        anchors.fill: parent
        z: 1
        active: control.focusVisible
        sourceComponent: FocusMark {}
        onLoaded: (mark.item as FocusMark).cornerRadius = Qt.binding(() => control.focusRadius)
    }
}
