pragma ComponentBehavior: Bound
import QtQuick
import Guide
import Guide.Platform

// A topic's "Listen" control: reads the topic's title and texts aloud in the page's
// language and stops at a second tap. Its reading (`listen`) is what the panel's player
// ("Reading aloud…", Stop) and no-voice note show, where they stay in view wherever the
// topic is scrolled.
Column {
    id: bar
    required property LangTable t
    property alias texts: listen.texts
    readonly property Listen listen: listen
    readonly property ButtonBase control: control
    // Reading or paused: a tap stops it.
    readonly property bool reading: listen.speaking || listen.paused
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

            Accessible.name: bar.reading ? bar.t.stopListeningName : bar.t.listenName
            Accessible.description: listen.noVoice ? bar.t.noVoice + " " + bar.t.voiceSetup : ""
            focusRadius: control.height / 2

            Listen {
                id: listen
                language: bar.t.speech
            }

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: bar.reading ? Theme.forestLight : Theme.card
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
                    visible: bar.reading
                    anchors.centerIn: parent
                    width: 12; height: 12
                    radius: 2
                    color: Theme.onDark
                }
                Row {
                    visible: !bar.reading
                    anchors.centerIn: parent
                    spacing: 2
                    Repeater {
                        model: [6, 12, 18]
                        Rectangle {
                            required property int modelData
                            // Centred in the icon's 18 px (not by anchors: the bars
                            // outlive their row for a moment as a panel goes).
                            y: (18 - height) / 2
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
                // Its caption stays while it reads: the player's Stop is the one Stop
                // shown (a tap here stops too, as its name says).
                text: bar.t.listen
                color: bar.reading ? Theme.onDark : Theme.forest
                font.pixelSize: Theme.body
                font.bold: true
            }
        }
    }
}
