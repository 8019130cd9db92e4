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
    // What a tap does instead of opening the scene; null for nothing else.
    property ControlAction instead: null

    action: link.instead ?? sceneLink
    focusRadius: 0

    SceneLink { id: sceneLink }
    Rectangle {
        anchors.fill: parent
        color: link.pressed ? Theme.bandPressed : Theme.band
    }
    Text {
        id: label
        anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: link.inset }
        // Within the band: set smaller where it needs to, on two lines if need be,
        // down to a floor.
        width: link.width - link.inset - Theme.inset
        height: link.height
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        fontSizeMode: Text.Fit
        minimumPixelSize: Math.round(10 * Theme.textScale)
        elide: Text.ElideRight
        color: Theme.forest
        font.pixelSize: Theme.body
        font.bold: true
    }
}
