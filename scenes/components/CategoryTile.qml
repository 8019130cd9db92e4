pragma ComponentBehavior: Bound
import QtQuick
import Guide
import Guide.Platform

// One category on an area menu: a large control for the page in the menu's
// language and smaller ones for the same page in the two other languages.
Rectangle {
    id: tile
    required property int category   // 1 to 6
    required property string area    // "ai" or "phu"
    required property LangTable t     // Lang.en, Lang.my or Lang.th
    // Opens the page in the tile's language; the alternatives, the same page in the
    // two other languages. Their classes tell which operation opens it.
    required property Controller controller
    required property list<LanguageRoute> alternatives
    // The height the name and note need, and the height the menu gives every tile's
    // texts (the most any tile needs), so that tiles line up.
    readonly property real textNeed: nameText.implicitHeight + 2 + noteText.implicitHeight
    property real textRoom: textNeed

    implicitHeight: main.height + alsoRow.height + 8
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.cardBorder

    ButtonBase {
        id: main
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: Theme.gap + icon.height + 8 + Math.max(tile.textRoom, tile.textNeed) + Theme.gap
        controller: tile.controller
        operation: tile.controller.categoryOperation(tile.area, tile.t.code, tile.category)
        Accessible.name: nameText.text
        Accessible.description: noteText.text

        Rectangle {
            anchors { fill: parent; margins: 2 }
            radius: Theme.radius
            color: main.pressed ? Theme.pressed : "transparent"
        }
        Image {
            id: icon
            anchors { left: parent.left; top: parent.top; margins: Theme.gap }
            width: 44; height: 44
            sourceSize: Qt.size(88, 88) // qmllint disable type
            source: Theme.images + "category" + tile.category + ".svg"
        }
        Text {
            id: nameText
            anchors { left: parent.left; right: parent.right; top: icon.bottom
                      leftMargin: Theme.gap; rightMargin: Theme.gap; topMargin: 8 }
            text: tile.t.categories[tile.category - 1]
            wrapMode: Text.Wrap
            color: Theme.ink
            font.pixelSize: Theme.cardTitle
            font.bold: true
        }
        Text {
            id: noteText
            anchors { left: nameText.left; right: nameText.right; top: nameText.bottom; topMargin: 2 }
            text: tile.t.categoryNotes[tile.category - 1]
            wrapMode: Text.Wrap
            color: Theme.inkSoft
            font.pixelSize: Theme.small
        }
    }
    ButtonGrid {
        id: alsoRow
        anchors { left: parent.left; right: parent.right; top: main.bottom; margins: 6 }
        spacing: 6
        Repeater {
            model: tile.alternatives
            TapButton {
                required property LanguageRoute modelData
                width: alsoRow.buttonWidth
                controller: modelData.controller
                operation: modelData.controller.categoryOperation(
                               tile.area, modelData.language.code, tile.category)
                text: modelData.language.shortName
                fill: Theme.mist
                textColor: Theme.forest
                fontSize: Theme.small
                Accessible.name: tile.t.alsoInNames[modelData.language.index] + ": "
                                 + nameText.text
            }
        }
    }
}
