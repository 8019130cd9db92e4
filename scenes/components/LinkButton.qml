import QtQuick
import Guide
import Guide.Platform

// A band that opens a scene of the catalogue by name, its label at its start. A
// SceneLink is a control type of its own, not a ButtonBase, so it holds here the role
// and press action that ButtonBase holds for the other controls.
SceneLink {
    id: link
    property alias text: label.text
    // Room before the label.
    property int inset: Theme.margin

    Accessible.role: Accessible.Button
    Accessible.onPressAction: link.activate()

    Rectangle {
        anchors.fill: parent
        color: link.pressed ? Theme.bandPressed : Theme.band
    }
    FocusMark {
        visible: link.focusVisible
        cornerRadius: 0
    }
    Text {
        id: label
        anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: link.inset }
        color: Theme.forest
        font.pixelSize: Theme.body
        font.bold: true
    }
}
