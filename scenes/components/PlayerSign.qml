pragma ComponentBehavior: Bound
import QtQuick
import Guide

// The sign on a player's round control, 20 px square in the light ink: "play", "pause",
// "replay" (play from the start), "back" and "on" (a part back or on), "full" and
// "leave" (full screen). Drawn of rectangles, so that it is there in the first frame.
Item {
    id: sign
    required property string kind
    width: 20
    height: 20

    // A triangle pointing right, `size` high, its left edge at `at`: the right half of a
    // square turned on its corner.
    component Arrow: Item {
        id: arrow
        property real at: 0
        property real size: 16
        x: arrow.at
        y: (20 - arrow.size) / 2
        width: arrow.size / 2
        height: arrow.size
        clip: true
        Rectangle {
            width: arrow.size / Math.SQRT2
            height: width
            x: -width / 2
            y: (arrow.size - height) / 2
            rotation: 45
            color: Theme.onDark
        }
    }
    component Bar: Rectangle {
        color: Theme.onDark
    }

    Item {
        anchors.fill: parent
        visible: sign.kind === "play"
        Arrow { at: 5; size: 18 }
    }
    Item {
        anchors.fill: parent
        visible: sign.kind === "pause"
        Bar { x: 4; y: 2; width: 4.5; height: 16 }
        Bar { x: 11.5; y: 2; width: 4.5; height: 16 }
    }
    Item {
        anchors.fill: parent
        visible: sign.kind === "replay" || sign.kind === "back" || sign.kind === "on"
        // "on" points right, the others left: mirrored.
        transform: Scale { origin.x: 10; xScale: sign.kind === "on" ? 1 : -1 }
        Arrow { at: 4; size: 16 }
        Bar { x: 13; y: 2; width: 3; height: 16 }
    }
    Repeater {
        // The corners: out for full screen, in to leave it.
        model: sign.kind === "full" || sign.kind === "leave" ? 4 : 0
        Item {
            id: corner
            required property int index
            readonly property bool atRight: corner.index % 2 === 1
            readonly property bool atBottom: corner.index >= 2
            readonly property bool inward: sign.kind === "leave"
            x: corner.atRight ? 12 : 2
            y: corner.atBottom ? 12 : 2
            width: 6
            height: 6
            // Each L opens to the middle (out) or to its own corner (in).
            Bar {
                x: 0
                y: (corner.atBottom !== corner.inward) ? 4 : 0
                width: 6
                height: 2.5
            }
            Bar {
                x: (corner.atRight !== corner.inward) ? 3.5 : 0
                y: 0
                width: 2.5
                height: 6
            }
        }
    }
}
