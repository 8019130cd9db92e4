import QtQuick
import Guide
import Guide.Platform

// A band that opens a scene of the catalogue by name, its label at its start.
ButtonBase {
    id: link
    property alias scene: sceneLink.scene
    property alias text: label.text
    // Room before the label.
    property int inset: Theme.margin

    action: sceneLink
    focusRadius: 0

    SceneLink { id: sceneLink }
    Rectangle {
        anchors.fill: parent
        color: link.pressed ? Theme.bandPressed : Theme.band
    }
    Text {
        id: label
        anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: link.inset }
        color: Theme.accent
        font.pixelSize: Theme.body
        font.bold: true
    }
}
