import QtQuick
import Guide
import Guide.Platform

// An outlined button that hands an address to one of the visitor's own apps (the
// dialer, the maps app). A HandOffControl is a control type of its own, not a
// ButtonBase: the role, press action and focus mark that ButtonBase holds are given
// here. `refusedNote` is said, and shown by the bar around it, where the device has no
// app for the address.
HandOffControl {
    id: control
    property alias text: label.text
    property string refusedNote

    implicitWidth: Math.max(Theme.touch, label.implicitWidth + 2 * Theme.margin)
    implicitHeight: Math.max(Theme.touch, label.implicitHeight + Theme.gap)
    width: Math.min(implicitWidth, parent ? parent.width : implicitWidth)
    height: implicitHeight

    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Accessible.description: control.refused ? control.refusedNote : ""
    Accessible.onPressAction: control.activate()

    Rectangle {
        anchors.fill: parent
        radius: Math.min(height / 2, Theme.radius * 2)
        color: control.pressed ? Theme.cardPressed : Theme.card
        border.color: Theme.forestLight
        border.width: 2
    }
    Text {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, control.width - Theme.margin)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.forest
        font.pixelSize: Theme.body
        font.bold: true
    }
    FocusMark {
        visible: control.focusVisible
        cornerRadius: Math.min(control.height / 2, Theme.radius * 2)
    }
}
