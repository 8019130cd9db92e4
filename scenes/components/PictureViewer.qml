pragma ComponentBehavior: Bound
import QtQuick
import Guide
import Guide.Platform

// One gallery picture, full screen, with its caption, the way to the pictures
// beside it and a close control. A swipe on the picture goes to the picture beside it
// through the same control as a tap on ‹ or ›. Left and Right keys step, + and - zoom.
//
// What is made only while it shows is made by a Repeater of one or none, not a Loader:
// Qt 6.4's Loader makes its item in a context of its own, where a component of a
// bound file cannot be made ("Cannot instantiate bound component outside its creation
// context"), and in an unbound file the linter reports each use of this file's ids
// from inside a component.
Scrim {
    id: viewer
    title: viewer.t.pictures
    required property Controller controller
    required property int number          // from 1
    required property int count
    required property url source
    required property string caption
    required property LangTable t     // Lang.en, Lang.my or Lang.th
    readonly property TapControl closeControl: close
    // The previous and next controls, and the room each takes where it is not shown.
    readonly property int stepWidth: Theme.touch + 16

    color: Theme.viewer

    // Taps the previous (direction -1) or next (+1) control, where there is one.
    function showBeside(direction: int) {
        const steps = direction < 0 ? previous : next;
        if (steps.count > 0)
            (steps.itemAt(0) as TapControl).activate();
    }

    Keys.onLeftPressed: viewer.showBeside(-1)
    Keys.onRightPressed: viewer.showBeside(1)
    Keys.onPressed: (event) => {
        const shown = stage.itemAt(0) as PictureStage;
        event.accepted = shown !== null && shown.zoom.zoomByKey(event.key);
    }

    // The picture, made while it is shown (a page holds a viewer for every picture), so
    // that each opening shows it whole.
    Repeater {
        id: stage
        model: viewer.visible ? 1 : 0
        PictureStage {
            anchors { left: viewer.left; right: viewer.right; top: viewer.top
                      bottom: captionText.top }
            source: viewer.source
            hasPrevious: previous.count > 0
            hasNext: next.count > 0
            onSwiped: (direction) => viewer.showBeside(direction)
        }
    }
    Label {
        id: captionText
        Accessible.name: viewer.caption + ", "
                         + viewer.t.positionOf.arg(viewer.number).arg(viewer.count)
        anchors { left: parent.left; right: parent.right; bottom: controls.top; margins: Theme.margin }
        // Laid out when the picture is shown, as its previous and next below.
        text: viewer.visible ? viewer.caption + "   " + viewer.number + " / " + viewer.count : ""
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.onDark
        font.pixelSize: Theme.body
        font.bold: true
    }
    Row {
        id: controls
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom
                  bottomMargin: Theme.margin }
        spacing: Theme.gap
        Item {
            visible: viewer.number === 1
            width: viewer.stepWidth
            height: Theme.touch
        }
        Repeater {
            id: previous
            // Made when the picture is shown: a page holds a viewer for every picture.
            model: viewer.visible && viewer.number > 1 ? 1 : 0
            TapButton {
                controller: viewer.controller
                operation: "image" + (viewer.number - 1)
                text: "‹"
                fontSize: Theme.title
                fill: Theme.viewerControl
                width: viewer.stepWidth
                Accessible.name: viewer.t.previous
            }
        }
        TapButton {
            id: close
            controller: viewer.controller
            operation: "closeImage"
            text: viewer.t.close
            fill: Theme.goldLight
            textColor: Theme.ink
            width: 140
        }
        Item {
            visible: viewer.number === viewer.count
            width: viewer.stepWidth
            height: Theme.touch
        }
        Repeater {
            id: next
            model: viewer.visible && viewer.number < viewer.count ? 1 : 0
            TapButton {
                controller: viewer.controller
                operation: "image" + (viewer.number + 1)
                text: "›"
                fontSize: Theme.title
                fill: Theme.viewerControl
                width: viewer.stepWidth
                Accessible.name: viewer.t.next
            }
        }
    }
}
