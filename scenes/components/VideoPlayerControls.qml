pragma ComponentBehavior: Bound
import QtQuick
import Guide
import Guide.Platform

// The film's controls, in a row: play and pause (play again once it has ended), where
// it is (a bar that a tap, a drag, or Left and Right put at another moment, as do a
// screen reader's increase and decrease), the time, and full screen. Left and Right
// step the film from any of them. The tools read each control's state: playing,
// ended, position and length in seconds, full screen.
Item {
    id: controls
    required property LangTable t     // Lang.en, Lang.my or Lang.th
    // The film, while it is made (null before).
    property VideoFilm film: null
    required property bool fullScreen
    // Full screen is the window's own (a phone on its side): no control leaves it.
    property bool fullScreenFixed: false
    signal fullScreenAsked()

    // How far a key or a screen reader's step moves the film, in seconds.
    readonly property real step: 5
    readonly property bool playing: controls.film !== null && controls.film.playing
    readonly property bool ended: controls.film !== null && controls.film.ended
    readonly property real position: controls.film !== null ? controls.film.seconds : 0
    readonly property real length: controls.film !== null ? controls.film.length : 0
    // What the bar shows, in whole seconds (all of it once the film has ended): it
    // moves once a second, with one of the film's frames, not at each of the player's
    // several reports a second, each of which would paint a frame of its own.
    readonly property real shownSeconds: controls.ended ? controls.length
                                                        : Math.floor(controls.position)
    readonly property var state: ({
        playing: controls.playing,
        ended: controls.ended,
        position: Math.round(controls.position * 10) / 10,
        length: Math.round(controls.length * 10) / 10,
        fullScreen: controls.fullScreen
    })
    readonly property TapControl playControl: play
    readonly property TapControl positionControl: bar
    readonly property TapControl fullScreenControl: full

    function seekBy(seconds: real): void {
        if (controls.film !== null) controls.film.seek(controls.position + seconds);
    }
    function clock(seconds: real): string {
        const whole = Math.max(0, Math.floor(seconds));
        const rest = whole % 60;
        return Math.floor(whole / 60) + ":" + (rest < 10 ? "0" : "") + rest;
    }

    // The width it is laid out for, which its height follows: the time shows beside the
    // bar where that leaves the bar room, else under it.
    property real layoutWidth: width
    readonly property bool timeBeside:
        layoutWidth - 2 * Theme.touch - time.implicitWidth - 3 * Theme.inset >= 120
    implicitHeight: controls.timeBeside ? Theme.touch : Theme.touch + Theme.inset + time.implicitHeight
    Keys.onLeftPressed: controls.seekBy(-controls.step)
    Keys.onRightPressed: controls.seekBy(controls.step)

    component SignButton: ButtonBase {
        id: button
        property alias kind: icon.kind
        width: Theme.touch
        height: Theme.touch
        focusRadius: height / 2
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.viewerControl
            opacity: button.pressed ? 0.75 : 1.0
        }
        PlayerSign {
            id: icon
            kind: "play"
            anchors.centerIn: parent
        }
    }

    SignButton {
        id: play
        action: PlayerStep {
            name: "playPause"
            state: controls.state
            onTriggered: if (controls.film !== null) controls.film.playPause()
        }
        kind: controls.playing ? "pause" : controls.ended ? "replay" : "play"
        Accessible.name: controls.playing ? controls.t.pause
                                          : controls.ended ? controls.t.replay : controls.t.play
    }
    // The bar: a tap or a drag puts the film at that point; Space plays and pauses.
    TapControl {
        id: bar
        objectName: "filmPosition"
        anchors { left: play.right; leftMargin: Theme.inset; rightMargin: Theme.inset
                  right: controls.timeBeside ? time.left : full.visible ? full.left : controls.right }
        height: Theme.touch
        action: PlayerStep {
            name: "position"
            state: controls.state
            onTriggered: if (controls.film !== null) controls.film.playPause()
        }
        // What a screen reader reads and sets, in seconds (Qt 6.4 reads the minimum and
        // maximum by these names, later Qt by `from` and `to`).
        readonly property real from: 0
        readonly property real to: controls.length
        readonly property real minimumValue: bar.from
        readonly property real maximumValue: bar.to
        readonly property real stepSize: controls.step
        property real value: controls.position
        onValueChanged: if (Math.abs(bar.value - controls.position) > 0.5 && controls.film !== null)
                            controls.film.seek(bar.value)
        Accessible.role: Accessible.Slider
        Accessible.name: controls.t.filmPosition + ": " + controls.clock(controls.position)
                         + " / " + controls.clock(controls.length)
        Accessible.onIncreaseAction: controls.seekBy(controls.step)
        Accessible.onDecreaseAction: controls.seekBy(-controls.step)
        Accessible.onPressAction: bar.activate()

        Rectangle {
            id: track
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            height: 6
            radius: 3
            color: Theme.viewerControl
            Rectangle {
                width: controls.length > 0 ? parent.width * Math.min(1, controls.shownSeconds / controls.length) : 0
                height: parent.height
                radius: 3
                color: Theme.goldLight
            }
        }
        Rectangle {
            x: (controls.length > 0 ? track.width * Math.min(1, controls.shownSeconds / controls.length) : 0)
               - width / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            radius: 9
            color: Theme.goldLight
        }
        MouseArea {
            anchors.fill: parent
            preventStealing: true
            function seekTo(x: real): void {
                if (controls.film !== null && track.width > 0)
                    controls.film.seek(controls.length * Math.max(0, Math.min(1, x / track.width)));
            }
            onPressed: (mouse) => seekTo(mouse.x)
            onPositionChanged: (mouse) => seekTo(mouse.x)
        }
        FocusMark {
            visible: bar.focusVisible
        }
    }
    Label {
        id: time
        x: controls.timeBeside ? (full.visible ? full.x - Theme.inset : controls.width) - width
                               : bar.x
        y: controls.timeBeside ? Math.round((Theme.touch - height) / 2) : Theme.touch + Theme.inset
        text: controls.clock(controls.shownSeconds) + " / " + controls.clock(controls.length)
        color: Theme.onDark
        font.pixelSize: Theme.small
    }
    SignButton {
        id: full
        anchors.right: parent.right
        visible: !controls.fullScreenFixed
        action: PlayerStep {
            name: "fullScreen"
            state: controls.state
            onTriggered: controls.fullScreenAsked()
        }
        kind: controls.fullScreen ? "leave" : "full"
        Accessible.name: controls.fullScreen ? controls.t.leaveFullScreen : controls.t.fullScreen
    }
}
