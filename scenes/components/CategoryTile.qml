import QtQuick
import Guide
import Guide.Platform

// One category on an area menu: a card that opens its page in the menu's language,
// with its picture at the top and its name and a line on it at the bottom, however
// high the menu makes it.
ButtonBase {
    id: tile
    required property int category   // from 1
    required property string area    // "ai" or "phu"
    required property LangTable t
    // Opens the page in the tile's language; its class tells which operation does.
    required property Controller pages
    // The height the name and note need, and the height the menu gives every tile's
    // texts (the most any tile needs), so that tiles line up.
    readonly property real textNeed: nameText.implicitHeight + 2 + noteText.implicitHeight
    property real textRoom: textNeed
    // A tile made higher than it needs (on a tablet) shows a larger picture; much higher,
    // the picture takes the room above its texts, centred.
    readonly property real roomAbove: height - Math.max(tile.textRoom, tile.textNeed) - 3 * Theme.gap
    readonly property bool large: roomAbove >= 96
    readonly property int iconSize: tile.large ? Math.floor(Math.min(tile.roomAbove, width - 2 * Theme.gap, 192))
                                  : height - naturalHeight >= 60 ? 64 : 44
    readonly property real naturalHeight:
        Theme.gap + 44 + 8 + Math.max(tile.textRoom, tile.textNeed) + Theme.gap

    implicitHeight: naturalHeight
    controller: tile.pages
    operation: Catalogue.categoryOperation(tile.pages.className, tile.area, tile.t.code,
                                          tile.category)
    Accessible.name: nameText.text
    Accessible.description: noteText.text

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: tile.pressed ? Theme.cardPressed : Theme.card
        border.color: Theme.cardBorder
    }
    Image {
        id: icon
        x: tile.large ? Math.round((tile.width - width) / 2) : Theme.gap
        y: tile.large ? Theme.gap + Math.round((tile.roomAbove - height) / 2) : Theme.gap
        width: tile.iconSize
        height: tile.iconSize
        sourceSize: tile.large ? Qt.size(256, 256) : Qt.size(128, 128) // qmllint disable type
        source: Theme.images + "category" + tile.category + ".svg"
    }
    Item {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                  leftMargin: Theme.gap; rightMargin: Theme.gap; bottomMargin: Theme.gap }
        height: Math.max(tile.textRoom, tile.textNeed)
        WholeWordsText {
            id: nameText
            width: parent.width
            text: tile.t.categories[tile.category - 1]
            color: Theme.ink
            pixelSize: Theme.cardTitle
            font.bold: true
        }
        Text {
            id: noteText
            anchors { top: nameText.bottom; topMargin: 2 }
            width: parent.width
            text: tile.t.categoryNotes[tile.category - 1]
            wrapMode: Text.Wrap
            color: Theme.inkSoft
            font.pixelSize: Theme.small
        }
    }
}
