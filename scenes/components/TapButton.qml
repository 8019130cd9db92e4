import QtQuick
import Guide

// A rounded button with a label: bound to one operation, or (HandOffButton) holding
// another action.
ButtonBase {
    id: control
    property alias text: label.text
    property color fill: Theme.forestLight
    property color textColor: Theme.onDark
    property color outline: "transparent"
    property int fontSize: Theme.body
    // How much of the fill shows while pressed.
    property real pressedOpacity: 0.75
    // The width this button needs to show its label on one line.
    readonly property real oneLineWidth: label.implicitWidth + Theme.margin

    implicitWidth: Math.max(Theme.touch, label.implicitWidth + 2 * Theme.margin)
    implicitHeight: Math.max(Theme.touch, label.implicitHeight + Theme.gap)

    Accessible.name: label.text
    focusRadius: Math.min(height / 2, Theme.radius * 2)

    Rectangle {
        anchors.fill: parent
        radius: Math.min(height / 2, Theme.radius * 2)
        color: control.fill
        border.color: control.outline
        border.width: 2
        opacity: control.pressed ? control.pressedOpacity : 1.0
    }
    Text {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, control.width - Theme.margin)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: control.textColor
        font.pixelSize: control.fontSize
        font.bold: true
    }
}
