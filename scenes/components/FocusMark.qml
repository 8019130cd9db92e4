import QtQuick
import Guide

// The mark of the control that has keyboard focus, drawn over it: a dark ring inside
// a light one, each Theme.focusRing thick.
Rectangle {
    id: mark
    property real cornerRadius: Theme.radius

    anchors.fill: parent
    z: 1
    radius: mark.cornerRadius
    color: "transparent"
    border.color: Theme.focusOuter
    border.width: Theme.focusRing

    Rectangle {
        anchors { fill: parent; margins: Theme.focusRing }
        radius: Math.max(0, mark.cornerRadius - Theme.focusRing)
        color: "transparent"
        border.color: Theme.focusInner
        border.width: Theme.focusRing
    }
}
