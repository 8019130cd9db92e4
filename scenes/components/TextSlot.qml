import QtQuick
import Guide

// One text slot of a topic's panel, on its card; hidden while it has no text.
//
// The slot (`label`) holds its text exactly as the page's controller sets it, and that
// is what a reading aloud reads; it is not drawn itself. What is drawn are its parts
// (TextLayout): its label line, where it has one ("Feature", "ลักษณะ"), as a label, and
// its body without the empty lines at its top and bottom; a screen reader reads the
// label line as a heading and the body as a paragraph.
Rectangle {
    id: card
    readonly property alias label: label
    readonly property var drawn: TextLayout.drawn(label.text)
    readonly property string labelLine: drawn.label
    readonly property string body: drawn.body
    height: parts.implicitHeight + 2 * Theme.margin
    visible: label.text.length > 0
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.cardBorder
    Label {
        id: label
        width: parts.width
        opacity: 0
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Theme.body
        Accessible.ignored: true
    }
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
