import QtQuick
import QtMultimedia

// The guide's film, playing once from its start as soon as it is made. It pauses and
// plays on, goes to any moment, and once it has ended plays again from its start.
Item {
    id: film
    readonly property real seconds: player.position / 1000 // qmllint disable type
    readonly property real length: player.duration / 1000 // qmllint disable type
    readonly property bool playing: player.playbackState === MediaPlayer.PlayingState
    readonly property bool ended: player.mediaStatus === MediaPlayer.EndOfMedia

    function playPause(): void {
        if (film.playing) {
            player.pause();
            return;
        }
        if (film.ended) player.setPosition(0);
        player.play();
    }
    // Goes to `to` seconds into the film, within its length; playing goes on.
    function seek(to: real): void {
        const end = film.length > 0 ? film.length : 0;
        player.setPosition(Math.round(Math.max(0, Math.min(end, to)) * 1000));
    }

    MediaPlayer {
        id: player
        source: "qrc:/qt/qml/Guide/video/guide.webm"
        videoOutput: output
        Component.onCompleted: play()
    }
    VideoOutput {
        id: output
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectFit
    }
}
