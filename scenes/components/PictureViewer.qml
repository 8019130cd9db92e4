pragma ComponentBehavior: Bound
import QtQuick
import Guide
import Guide.Platform

// One gallery picture on the whole screen, centred and as large as it fits, with a
// close control laid over its top, and its caption, its position and the way to the
// pictures beside it over its bottom, each on a shade that keeps it readable over any
// picture. A swipe on the picture brings the one beside it in alongside and goes to it
// through the same control as a tap on ‹ or ›. Left and Right keys step, + and - zoom.
// Closed, focus goes back to `returnFocus`, the gallery's thumbnail of this picture.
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
    // The pictures before and after this one, empty where there is none.
    required property url previousSource
    required property url nextSource
    required property string caption
    required property LangTable t
    // Its close control while the picture is shown; null while it is hidden.
    readonly property TapControl closeControl: viewer.shownParts !== null ? viewer.shownParts.closeButton
                                                                          : null
    readonly property ViewerParts shownParts: shown.count > 0 ? shown.itemAt(0) as ViewerParts
                                                              : null
    readonly property int stepWidth: Theme.touch + 16
    // The viewer's ground, mostly opaque under the controls and fading out towards
    // the middle of the picture.
    readonly property color shade: "#d9081f18"
    readonly property color shadeGone: "#00081f18"

    color: Theme.viewer

    // Taps the previous (direction -1) or next (+1) control, where there is one.
    function showBeside(direction: int) {
        const parts = viewer.shownParts;
        const step = parts === null ? null : direction < 0 ? parts.previousStep : parts.nextStep;
        if (step !== null)
            step.activate();
    }

    Keys.onLeftPressed: viewer.showBeside(-1)
    Keys.onRightPressed: viewer.showBeside(1)
    Keys.onPressed: (event) => {
        const parts = viewer.shownParts;
        event.accepted = parts !== null && parts.shownStage.zoom.zoomByKey(event.key);
    }

    // The picture, its controls and their shades, made while the picture is shown (a page
    // holds a viewer for every picture), so that each opening shows it whole and a hidden
    // viewer holds nothing but itself.
    Repeater {
        id: shown
        model: viewer.visible ? 1 : 0
        ViewerParts {
            width: viewer.width
            height: viewer.height
            shownStage: stage
            closeButton: close
            previousStep: previous.count > 0 ? previous.itemAt(0) as TapControl : null
            nextStep: next.count > 0 ? next.itemAt(0) as TapControl : null

            // The picture takes the whole viewer; the controls lie over it.
            PictureStage {
                id: stage
                width: viewer.width
                height: viewer.height
                source: viewer.source
                previousSource: viewer.previousSource
                nextSource: viewer.nextSource
                hasPrevious: previous.count > 0
                hasNext: next.count > 0
                controlsTop: close.height + 2 * Theme.margin
                controlsBottom: bottomRow.height + 2 * Theme.margin
                onSwiped: (direction) => viewer.showBeside(direction)
            }

            // The shades under the controls.
            // Close is a solid control of its own: this shade only sets it off.
            Rectangle {
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: close.height + 3 * Theme.margin
                gradient: Gradient {
                    GradientStop { position: 0; color: viewer.shade }
                    GradientStop { position: 1; color: viewer.shadeGone }
                }
            }
            // Solid from a margin above the caption down, so that every line of it reads.
            Rectangle {
                id: bottomShade
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: bottomRow.height + 3 * Theme.margin
                gradient: Gradient {
                    GradientStop { position: 0; color: viewer.shadeGone }
                    GradientStop { position: Theme.margin / bottomShade.height; color: viewer.shade }
                    GradientStop { position: 1; color: viewer.shade }
                }
            }
            TapButton {
                id: close
                anchors { right: parent.right; top: parent.top; margins: Theme.margin }
                width: Math.min(Math.max(implicitWidth, 100), viewer.width / 2)
                controller: viewer.controller
                operation: "closeImage"
                text: viewer.t.close
                fill: Theme.goldLight
                textColor: Theme.goldInk
            }

            Item {
                id: bottomRow
                // The caption between ‹ and › where it fits there on one line; otherwise on a row
                // of its own above them, where its words are not broken for want of room.
                readonly property real besideRoom: width - 2 * (viewer.stepWidth + Theme.gap)
                readonly property bool captionAbove: captionText.implicitWidth > besideRoom
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                          margins: Theme.margin }
                height: captionAbove ? captionText.height + Theme.gap + Theme.touch
                                     : Math.max(Theme.touch, captionText.height)
                Repeater {
                    id: previous
                    model: viewer.number > 1 ? 1 : 0
                    TapButton {
                        anchors.left: bottomRow.left
                        y: bottomRow.captionAbove ? bottomRow.height - height : (bottomRow.height - height) / 2
                        controller: viewer.controller
                        operation: "image" + (viewer.number - 1)
                        text: "‹"
                        fontSize: Theme.title
                        fill: Theme.viewerControl
                        width: viewer.stepWidth
                        Accessible.name: viewer.t.previous
                    }
                }
                Label {
                    id: captionText
                    x: bottomRow.captionAbove ? 0 : viewer.stepWidth + Theme.gap
                    y: bottomRow.captionAbove ? 0 : (bottomRow.height - height) / 2
                    width: bottomRow.captionAbove ? bottomRow.width : bottomRow.besideRoom
                    Accessible.name: viewer.caption + ", "
                                     + viewer.t.positionOf.arg(viewer.number).arg(viewer.count)
                    // The position is kept on one line.
                    text: viewer.caption + "   " + viewer.number + "\u00a0/\u00a0" + viewer.count
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.onDark
                    font.pixelSize: Theme.body
                    font.bold: true
                }
                Repeater {
                    id: next
                    model: viewer.number < viewer.count ? 1 : 0
                    TapButton {
                        anchors.right: bottomRow.right
                        y: bottomRow.captionAbove ? bottomRow.height - height : (bottomRow.height - height) / 2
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
    }
}
