import QtQuick
import Guide
import Guide.Platform

// What every control of the guide bound to an operation is to a screen reader: a
// button, which its press action taps. A control built on it gives its accessible
// name and its look, and the corner radius of its focus mark.
TapControl {
    id: control
    property real focusRadius: Theme.radius

    Accessible.role: Accessible.Button
    Accessible.onPressAction: control.activate()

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
