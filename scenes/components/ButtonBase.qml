import QtQuick
import Guide
import Guide.Platform

// What every control of the guide bound to an operation is to a screen reader: a
// button, which its press action taps. A control built on it gives its accessible
// name and its look, and the corner radius of its focus mark.
TapControl {
    id: control
    property alias focusRadius: focusMark.cornerRadius

    Accessible.role: Accessible.Button
    Accessible.onPressAction: control.activate()

    FocusMark {
        id: focusMark
        visible: control.focusVisible
    }
}
