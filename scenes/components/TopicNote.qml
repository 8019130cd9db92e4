pragma ComponentBehavior: Bound
import QtQuick
import Guide
import Guide.Platform

// A topic's notes, laid over its panel so that they move no control: that the device
// has no voice for its language (and where voices are set up), and that it has no app
// for calls or maps, with a Copy control for each number or place refused. Its Close
// control (and the back key) puts it away until a note changes.
Item {
    id: card
    required property LangTable t
    property bool noVoice
    property string refusals                 // the refusals' notes, one a line
    // What to copy instead of what was refused, each with its Copy control's caption.
    property list<copyOffer> copies
    readonly property bool shown: (noVoice || refusals !== "") && sheet.visible
    // The Close control while the notes show; null once closed.
    readonly property TapControl closeControl: card.shown ? closeButton : null
    onNoVoiceChanged: sheet.visible = true
    onRefusalsChanged: sheet.visible = true

    implicitHeight: notes.implicitHeight + 2 * Theme.gap
    visible: noVoice || refusals !== ""

    Rectangle {
        id: sheet
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.card
        border.color: Theme.accentSoft
        border.width: 2

        // Higher than the room it is given, it scrolls.
        Flickable {
            anchors.fill: parent
            contentHeight: card.implicitHeight
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: notes
                x: Theme.margin
                y: Theme.gap
                width: card.width - 2 * Theme.margin
                spacing: Theme.inset
                TapButton {
                    id: closeButton
                    x: notes.width - width
                    action: ShowPanel { panel: sheet; shown: false }
                    text: card.t.close
                    fill: Theme.forest
                    fontSize: Theme.small
                }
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
                            required property copyOffer modelData
                            width: Math.min(implicitWidth, notes.width)
                            t: card.t
                            copies: modelData.text
                            label: modelData.label
                        }
                    }
                }
            }
        }
    }
}
