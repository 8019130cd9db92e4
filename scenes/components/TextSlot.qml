import QtQuick
import Guide

// One text slot of a topic's panel, on its card; hidden while it has no text.
Rectangle {
    readonly property alias label: label
    height: label.implicitHeight + 2 * Theme.margin
    visible: label.text.length > 0
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.cardBorder
    Label {
        id: label
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * Theme.margin
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.ink
        font.pixelSize: Theme.body
        lineHeight: 1.15
    }
}
