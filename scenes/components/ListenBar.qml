pragma ComponentBehavior: Bound
import QtQuick
import Guide
import Guide.Platform

// A topic's "Listen" control: reads the topic's shown texts aloud in the page's
// language and stops at a second tap. Its reading (`listen`) is what the panel's player
// ("Reading aloud…", Stop) and no-voice note show, where they stay in view wherever the
// topic is scrolled.
Column {
    id: bar
    required property LangTable t     // Lang.en, Lang.my or Lang.th
    property alias reads: listen.reads
    readonly property Listen listen: listen
    readonly property ButtonBase control: control
    spacing: Theme.inset

    Row {
        spacing: Theme.gap
        ButtonBase {
            id: control
            action: listen
            implicitWidth: Math.max(Theme.touch, icon.width + label.implicitWidth + 2 * Theme.margin
                                                 + Theme.inset)
            implicitHeight: Math.max(Theme.touch, label.implicitHeight + Theme.gap)
            width: implicitWidth
            height: implicitHeight

            Accessible.name: listen.speaking ? bar.t.stopListeningName : bar.t.listenName
            Accessible.description: listen.noVoice ? bar.t.noVoice + " " + bar.t.voiceSetup : ""
            focusRadius: control.height / 2

            Listen {
                id: listen
                language: bar.t.speech
            }

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: listen.speaking ? Theme.forestLight : Theme.card
                border.color: Theme.accentSoft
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
                    visible: listen.speaking
                    anchors.centerIn: parent
                    width: 12; height: 12
                    radius: 2
                    color: Theme.onDark
                }
                Row {
                    visible: !listen.speaking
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
                            color: Theme.accentSoft
                        }
                    }
                }
            }
            Text {
                id: label
                anchors { left: icon.right; leftMargin: Theme.inset; verticalCenter: parent.verticalCenter }
                text: listen.speaking ? bar.t.stopListening : bar.t.listen
                color: listen.speaking ? Theme.onDark : Theme.accent
                font.pixelSize: Theme.body
                font.bold: true
            }
        }
    }
}
