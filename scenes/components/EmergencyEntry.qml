pragma ComponentBehavior: Bound
import QtQuick
import Guide

// One entry of the emergency panel: what it is, and a Call control (for the phone's
// dialer) for each of its numbers, with a Copy control beside it unless the panel
// gathers them (`withCopies`); the label and the controls flow on as few lines as
// they fit. Where the device has no dialer, the panel says so in the room it keeps
// for the note: nothing here moves.
Rectangle {
    id: entry
    required property LangTable t
    required property string label
    required property list<string> shown   // the numbers as a visitor reads them
    required property list<string> urls    // "tel:…", in the same order
    property bool withCopies: true
    // The type of its label and controls: a compact list's.
    readonly property int fontSize: Theme.compact
    // Whether a Call control of it found no dialer.
    readonly property bool refused: {
        for (let i = 0; i < calls.count; ++i) {
            const call = calls.itemAt(i) as HandOffButton;
            if (call !== null && call.refused) return true;
        }
        return false;
    }

    implicitHeight: flow.implicitHeight + Theme.inset
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.cardBorder
    border.width: 1

    Flow {
        id: flow
        x: Theme.gap
        y: Theme.inset / 2
        width: entry.width - 2 * Theme.gap
        spacing: Theme.inset
        Label {
            // On its own line where it needs more than one.
            width: Math.min(implicitWidth, flow.width)
            height: lineCount > 1 ? implicitHeight : Math.max(implicitHeight, Theme.touch)
            verticalAlignment: Text.AlignVCenter
            text: entry.label
            wrapMode: Text.WordWrap
            color: Theme.ink
            font.pixelSize: entry.fontSize
            font.bold: true
        }
        Repeater {
            id: calls
            model: entry.shown
            HandOffButton {
                required property string modelData
                required property int index
                url: entry.urls[index]
                copies: modelData
                text: entry.t.call.arg(modelData)
                fontSize: entry.fontSize
                refusedNote: entry.t.noDialer
            }
        }
        Repeater {
            model: entry.withCopies ? entry.shown : []
            CopyButton {
                required property string modelData
                t: entry.t
                copies: modelData
                label: entry.t.copyText.arg(modelData)
                fontSize: entry.fontSize
            }
        }
    }
}
