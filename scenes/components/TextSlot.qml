pragma ComponentBehavior: Bound
import QtQuick
import Guide

// One text slot of a topic's panel, on its card; hidden while it has no text.
//
// Its text (`source`) is exactly as the page's controller set it, and that is what a
// reading aloud reads. What is drawn are its parts (TextLayout): its label line, where it
// has one ("Feature", "ลักษณะ"), as a label, and its body without the empty lines at its
// top and bottom; a screen reader reads the label line as a heading and the body as a
// paragraph. The parts are made once it has a text.
Rectangle {
    id: card
    required property string source
    readonly property drawnText drawn: TextLayout.drawn(card.source)
    height: (shown.count > 0 ? (shown.itemAt(0) as Column).implicitHeight : 0) + 2 * Theme.margin
    visible: source.length > 0
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.cardBorder
    Repeater {
        id: shown
        model: card.source.length > 0 ? 1 : 0
        Column {
            id: parts
            x: Theme.margin
            y: Theme.margin
            width: card.width - 2 * Theme.margin
            spacing: Theme.inset
            Label {
                width: parts.width
                visible: card.drawn.label !== ""
                text: card.drawn.label
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.inkSoft
                font.pixelSize: Theme.small
                font.bold: true
                Accessible.role: Accessible.Heading
            }
            Label {
                width: parts.width
                visible: card.drawn.body !== ""
                text: card.drawn.body
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.ink
                font.pixelSize: Theme.body
                lineHeight: 1.15
            }
        }
    }
}
