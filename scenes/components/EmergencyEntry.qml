import QtQuick
import Guide

// One number of the emergency panel: what it is, the number, and its Call and Copy
// controls. Where the device has no dialer, a note says so under them.
Rectangle {
    id: entry
    required property LangTable t
        required property string label
    required property string shown    // the number as a visitor reads it
    required property string url      // "tel:…"

    implicitHeight: column.implicitHeight + 2 * Theme.gap
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.cardBorder
    border.width: 1

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                  margins: Theme.gap }
        spacing: Theme.inset
        Label {
            width: parent.width
            text: entry.label
            wrapMode: Text.Wrap
            color: Theme.ink
            font.pixelSize: Theme.body
            font.bold: true
        }
        Flow {
            width: parent.width
            spacing: Theme.inset
            HandOffButton {
                id: call
                url: entry.url
                text: entry.t.call.arg(entry.shown)
                refusedNote: entry.t.noDialer
            }
            CopyButton {
                t: entry.t
                copies: entry.shown
            }
        }
        Label {
            width: parent.width
            visible: call.refused
            text: call.refusedNote
            wrapMode: Text.Wrap
            color: Theme.ink
            font.pixelSize: Theme.small
        }
    }
}
