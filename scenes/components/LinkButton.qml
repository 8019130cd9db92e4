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
        // Within the band: set smaller where it needs to, down to a floor.
        width: Math.min(implicitWidth, link.width - link.inset - Theme.inset)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(12 * Theme.textScale)
        elide: Text.ElideRight
        color: Theme.forest
        font.pixelSize: Theme.body
        font.bold: true
    }
}
