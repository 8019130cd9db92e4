pragma ComponentBehavior: Bound
import QtQuick
import Guide
import Guide.Platform

// What a picture viewer shows while its picture is open: the picture on its stage,
// a close control laid over its top, and its caption, its position and the way to the
// pictures beside it over its bottom, each on a shade that keeps it readable over any
// picture. A gallery has one set of these, made when a picture is first opened and
// moved into each viewer as it is shown: a step to the picture beside changes what
// they show (a picture a swipe has already decoded, a caption), and makes nothing.
// The steps are null where there is no picture beside: ‹ and › are hidden there, not
// removed, so that no step makes or removes an item.
Item {
    id: parts
    required property Controller controller
    required property LangTable t
    required property int count
    required property int number          // from 1
    // The picture, and those before and after it (empty where there is none); all
    // empty while no picture is shown, so that a closed viewer holds none decoded.
    required property url source
    required property url previousSource
    required property url nextSource
    required property string caption
    readonly property PictureStage shownStage: stage
    readonly property TapControl closeButton: close
    readonly property bool hasPrevious: parts.number > 1
    readonly property bool hasNext: parts.number < parts.count
    readonly property TapControl previousStep: parts.hasPrevious ? previous : null
    readonly property TapControl nextStep: parts.hasNext ? next : null
    readonly property int stepWidth: Theme.touch + 16
    // The viewer's ground, mostly opaque under the controls and fading out towards
    // the middle of the picture.
    readonly property color shade: "#d9081f18"
    readonly property color shadeGone: "#00081f18"

    // Taps the previous (direction -1) or next (+1) control, where there is one.
    function showBeside(direction: int) {
        const step = direction < 0 ? parts.previousStep : parts.nextStep;
        if (step !== null)
            step.activate();
    }

    // The picture takes the whole viewer; the controls lie over it.
    PictureStage {
        id: stage
        width: parts.width
        height: parts.height
        source: parts.source
        previousSource: parts.previousSource
        nextSource: parts.nextSource
        hasPrevious: parts.hasPrevious
        hasNext: parts.hasNext
        controlsTop: close.height + 2 * Theme.margin
        controlsBottom: bottomRow.height + 2 * Theme.margin
        onSwiped: (direction) => parts.showBeside(direction)
    }

    // The shades under the controls.
    // Close is a solid control of its own: this shade only sets it off.
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: close.height + 3 * Theme.margin
        gradient: Gradient {
            GradientStop { position: 0; color: parts.shade }
            GradientStop { position: 1; color: parts.shadeGone }
        }
    }
    // Solid from a margin above the caption down, so that every line of it reads.
    Rectangle {
        id: bottomShade
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: bottomRow.height + 3 * Theme.margin
        gradient: Gradient {
            GradientStop { position: 0; color: parts.shadeGone }
            GradientStop { position: Theme.margin / bottomShade.height; color: parts.shade }
            GradientStop { position: 1; color: parts.shade }
        }
    }
    TapButton {
        id: close
        anchors { right: parent.right; top: parent.top; margins: Theme.margin }
        width: Math.min(Math.max(implicitWidth, 100), parts.width / 2)
        controller: parts.controller
        operation: "closeImage"
        text: parts.t.close
        fill: Theme.goldLight
        textColor: Theme.goldInk
    }

    Item {
        id: bottomRow
        // The caption between ‹ and › where it fits there on one line; otherwise on a row
        // of its own above them, where its words are not broken for want of room.
        readonly property real besideRoom: width - 2 * (parts.stepWidth + Theme.gap)
        readonly property bool captionAbove: captionText.implicitWidth > besideRoom
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                  margins: Theme.margin }
        height: captionAbove ? captionText.height + Theme.gap + Theme.touch
                             : Math.max(Theme.touch, captionText.height)
        // At the first picture it is hidden, and names the picture shown.
        TapButton {
            id: previous
            visible: parts.hasPrevious
            anchors.left: bottomRow.left
            y: bottomRow.captionAbove ? bottomRow.height - height : (bottomRow.height - height) / 2
            controller: parts.controller
            operation: "image" + Math.max(1, parts.number - 1)
            text: "‹"
            fontSize: Theme.title
            fill: Theme.viewerControl
            width: parts.stepWidth
            Accessible.name: parts.t.previous
        }
        Label {
            id: captionText
            x: bottomRow.captionAbove ? 0 : parts.stepWidth + Theme.gap
            y: bottomRow.captionAbove ? 0 : (bottomRow.height - height) / 2
            width: bottomRow.captionAbove ? bottomRow.width : bottomRow.besideRoom
            Accessible.name: parts.caption + ", "
                             + parts.t.positionOf.arg(parts.number).arg(parts.count)
            // The position is kept on one line.
            text: parts.caption + "   " + parts.number + "\u00a0/\u00a0" + parts.count
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.onDark
            font.pixelSize: Theme.body
            font.bold: true
        }
        // At the last picture it is hidden, and names the picture shown.
        TapButton {
            id: next
            visible: parts.hasNext
            anchors.right: bottomRow.right
            y: bottomRow.captionAbove ? bottomRow.height - height : (bottomRow.height - height) / 2
            controller: parts.controller
            operation: "image" + Math.min(parts.count, parts.number + 1)
            text: "›"
            fontSize: Theme.title
            fill: Theme.viewerControl
            width: parts.stepWidth
            Accessible.name: parts.t.next
        }
    }
}
