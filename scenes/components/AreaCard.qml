import QtQuick
import Guide

// A large card on the main menu that opens one area.
ButtonBase {
    id: card
    property alias title: titleText.text
    property alias place: placeText.text
    property alias picture: thumb.source
    // With large text on a narrow screen the words need the thumbnail's room.
    readonly property bool narrow: width < 300 * Theme.textScale

    implicitHeight: Math.max(100, texts.implicitHeight + 2 * Theme.margin)
    Accessible.name: titleText.text + ", " + placeText.text

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: card.pressed ? Theme.cardPressed : Theme.card
        border.color: Theme.cardBorder
    }
    Image {
        id: thumb
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: Theme.inset }
        width: card.narrow ? 0 : 104
        visible: !card.narrow
        sourceSize: Qt.size(208, 208) // qmllint disable type
        fillMode: Image.PreserveAspectCrop
        asynchronous: false
    }
    Column {
        id: texts
        anchors { left: card.narrow ? parent.left : thumb.right; right: chevron.left
                  verticalCenter: parent.verticalCenter; leftMargin: Theme.margin; rightMargin: 8 }
        spacing: 4
        Text {
            id: titleText
            width: parent.width
            wrapMode: Text.Wrap
            color: Theme.ink
            font.pixelSize: Theme.title
            font.bold: true
        }
        Text {
            id: placeText
            width: parent.width
            wrapMode: Text.Wrap
            color: Theme.inkSoft
            font.pixelSize: Theme.small
        }
    }
    Text {
        id: chevron
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.margin }
        text: "›"
        color: Theme.forestLight
        font.pixelSize: Math.round(34 * Theme.textScale)
    }
}
