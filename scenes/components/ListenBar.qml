pragma ComponentBehavior: Bound
import QtQuick
import Guide
import Guide.Platform

// A topic's "Listen" control: reads the topic's shown texts aloud in the page's
// language and stops at a second tap. Beside it, while it reads, a moving mark and
// "Reading aloud…"; under it, where the device has no voice for the language, a note
// that says so.
Column {
    id: bar
    required property LangTable t     // Lang.en, Lang.my or Lang.th
    property alias reads: control.reads
    readonly property ListenControl control: control
    spacing: Theme.inset

    Row {
        spacing: Theme.gap
        ListenControl {
            id: control
            language: bar.t.speech
            implicitWidth: Math.max(Theme.touch, icon.width + label.implicitWidth + 2 * Theme.margin
                                                 + Theme.inset)
            implicitHeight: Math.max(Theme.touch, label.implicitHeight + Theme.gap)
            width: implicitWidth
            height: implicitHeight

            // A ListenControl is a control type of its own, not a ButtonBase: the role,
            // press action and focus mark that ButtonBase holds are given here.
            Accessible.role: Accessible.Button
            Accessible.name: control.speaking ? bar.t.stopListeningName : bar.t.listenName
            Accessible.description: control.noVoice ? bar.t.noVoice : ""
            Accessible.onPressAction: control.activate()

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: control.speaking ? Theme.forestLight : Theme.card
                border.color: Theme.forestLight
                border.width: 2
                opacity: control.pressed ? 0.75 : 1.0
            }
            // A speaker while idle, a stop square while reading.
            Item {
                id: icon
                anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
                width: 18
                height: 18
                Rectangle {
                    visible: control.speaking
                    anchors.centerIn: parent
                    width: 12; height: 12
                    radius: 2
                    color: Theme.onDark
                }
                Row {
                    visible: !control.speaking
                    anchors.centerIn: parent
                    spacing: 2
                    Repeater {
                        model: [6, 12, 18]
                        Rectangle {
                            required property int modelData
                            anchors.verticalCenter: parent.verticalCenter
                            width: 4
                            height: modelData
                            radius: 2
                            color: Theme.forestLight
                        }
                    }
                }
            }
            Text {
                id: label
                anchors { left: icon.right; leftMargin: Theme.inset; verticalCenter: parent.verticalCenter }
                text: control.speaking ? bar.t.stopListening : bar.t.listen
                color: control.speaking ? Theme.onDark : Theme.forest
                font.pixelSize: Theme.body
                font.bold: true
            }
            FocusMark {
                visible: control.focusVisible
                cornerRadius: control.height / 2
            }
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            visible: control.speaking
            text: visible ? bar.t.speaking : ""
            color: Theme.inkSoft
            font.pixelSize: Theme.small
        }
    }
    Label {
        width: bar.width
        visible: control.noVoice
        text: visible ? bar.t.noVoice : ""
        wrapMode: Text.Wrap
        color: Theme.ink
        font.pixelSize: Theme.small
    }
}
