pragma ComponentBehavior: Bound
import QtQuick
import Guide

// One text slot of a topic's panel, on its card; hidden while it has no text.
//
// The slot (`label`) holds its text (`source`) exactly as the page's controller set it,
// and that is what a reading aloud reads; it is not drawn itself. What is drawn are its parts
// (TextLayout): its label line, where it has one ("Feature", "ลักษณะ"), as a label, and
// its body without the empty lines at its top and bottom; a screen reader reads the
// label line as a heading and the body as a paragraph. The parts are made once it has a
// text.
Rectangle {
    id: card
    required property string source
    readonly property var drawn: label.text.length > 0 ? TextLayout.drawn(label.text)
                                                       : ({ label: "", body: "" })
    readonly property string labelLine: drawn.label
    readonly property string body: drawn.body
    height: (shown.count > 0 ? (shown.itemAt(0) as Column).implicitHeight : 0) + 2 * Theme.margin
    visible: label.text.length > 0
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.cardBorder
    Label {
        id: label
        width: card.width - 2 * Theme.margin
        opacity: 0
        text: card.source
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Theme.body
        Accessible.ignored: true
    }
    Repeater {
        id: shown
        model: label.text.length > 0 ? 1 : 0
        Column {
            id: parts
            // Drawn for the eye and the screen reader; read aloud as the slot's text.
            readonly property bool readAloud: false
            x: Theme.margin
            y: Theme.margin
            width: card.width - 2 * Theme.margin
            spacing: Theme.inset
            Label {
                width: parts.width
                visible: card.labelLine !== ""
                text: card.labelLine
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.inkSoft
                font.pixelSize: Theme.small
                font.bold: true
                Accessible.role: Accessible.Heading
            }
            Label {
                width: parts.width
                visible: card.body !== ""
                text: card.body
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.ink
                font.pixelSize: Theme.body
                lineHeight: 1.15
            }
        }
    }
}
