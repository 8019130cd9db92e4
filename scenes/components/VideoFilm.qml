import QtQuick
import QtMultimedia

// The guide's film, playing from its start as soon as it is made, and how far it has
// played.
Item {
    readonly property real seconds: player.position / 1000 // qmllint disable type

    MediaPlayer {
        id: player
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
