import QtQuick
import Guide.Platform

// What every control of the guide bound to an operation is to a screen reader: a
// button, which its press action taps. A control built on it gives its accessible
// name and its look.
TapControl {
    id: control
    Accessible.role: Accessible.Button
    Accessible.onPressAction: control.activate()
}
