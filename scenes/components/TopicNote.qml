pragma ComponentBehavior: Bound
import QtQuick
import Guide

// A topic's notes, laid over its panel so that they move no control: that the device
// has no voice for its language (and where voices are set up), and that it has no app
// for calls or maps, with a Copy control for each number or place refused.
Rectangle {
    id: card
    required property LangTable t     // Lang.en, Lang.my or Lang.th
    property bool noVoice
    property string refusals                 // the refusals' notes, one a line
    property var copies: []                  // [{ text, label }] to copy instead
    readonly property bool shown: noVoice || refusals !== ""

    implicitHeight: notes.implicitHeight + 2 * Theme.gap
    visible: shown
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.accentSoft
    border.width: 2

    Column {
        id: notes
        x: Theme.margin
        y: Theme.gap
        width: card.width - 2 * Theme.margin
        spacing: Theme.inset
        Label {
            width: notes.width
            visible: card.noVoice
            text: visible ? card.t.noVoice : ""
            wrapMode: Text.Wrap
            color: Theme.ink
            font.pixelSize: Theme.small
            font.bold: true
        }
        Label {
            width: notes.width
            visible: card.noVoice
            text: visible ? card.t.voiceSetup : ""
            wrapMode: Text.Wrap
            color: Theme.inkSoft
            font.pixelSize: Theme.small
        }
        Label {
            width: notes.width
            visible: card.refusals !== ""
            text: card.refusals
            wrapMode: Text.Wrap
            color: Theme.ink
            font.pixelSize: Theme.small
            font.bold: true
        }
        Flow {
            width: notes.width
            spacing: Theme.inset
            Repeater {
                model: card.copies
                CopyButton {
                    required property var modelData
                    width: Math.min(implicitWidth, notes.width)
                    t: card.t
                    copies: modelData.text
                    label: modelData.label
                }
            }
        }
    }
}
