import QtQuick
import QtMultimedia
import Guide
import Guide.Platform

// The video panel: plays the guide's short film while it is shown.
Scrim {
    id: panel
    title: panel.t.videoTitle
    property var t
    property Controller buttons
    readonly property TapControl closeControl: closeButton

    Column {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                  margins: Theme.margin }
        spacing: Theme.gap
        Label {
            width: parent.width
            text: panel.t.videoTitle
            color: Theme.onDark
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.title
            font.bold: true
        }
        Rectangle {
            width: parent.width
            height: Math.min(width * 9 / 16, panel.height - 200)
            color: Theme.videoFrame
            radius: 8
            // The player and its output live only while the panel is shown: the
            // media framework starts when the film is asked for, and hiding the
            // panel ends it.
            Loader {
                anchors.fill: parent
                active: panel.visible
                sourceComponent: Item {
                    MediaPlayer {
                        source: "qrc:/qt/qml/Guide/video/guide.webm"
                        videoOutput: output
                        loops: MediaPlayer.Infinite
                        Component.onCompleted: play()
                    }
                    VideoOutput {
                        id: output
                        anchors.fill: parent
                        fillMode: VideoOutput.PreserveAspectFit
                    }
                }
            }
        }
        TapButton {
            id: closeButton
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 240)
            controller: panel.buttons
            operation: "closeVDO"
            text: panel.t.close
            fill: Theme.goldLight
            textColor: Theme.ink
        }
    }
}
