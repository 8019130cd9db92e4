pragma ComponentBehavior: Bound
import QtQuick
import Guide
import Guide.Platform

// One gallery picture, full screen, with its caption, the way to the pictures
// beside it and a close control. A swipe goes to the picture beside it through the
// same control as a tap on ‹ or ›; a pinch or a double tap zooms, and a drag then
// moves the zoomed picture. Left and Right keys step, + and - zoom.
Scrim {
    id: viewer
    title: viewer.t.pictures
    property Controller controller
    property int number          // from 1
    property int count
    property url source
    property string caption
    property var t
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

    // Each opening shows the picture whole.
    onVisibleChanged: pictureZoom.reset()

    Keys.onLeftPressed: viewer.showBeside(-1)
    Keys.onRightPressed: viewer.showBeside(1)
    Keys.onPressed: (event) => { event.accepted = pictureZoom.zoomByKey(event.key); }

    // Where the picture is drawn and zoomed: everything above its caption. At zoom 1
    // the picture is fitted into `canvas`; zoomed, the canvas is scaled and moved, and
    // whatever leaves the stage is cut off.
    Item {
        id: stage
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: captionText.top }
        clip: pictureZoom.zoomed

        PictureZoom {
            id: pictureZoom
            stageWidth: stage.width
            stageHeight: stage.height
            canvasX: canvas.x
            canvasY: canvas.y
            canvasWidth: canvas.width
            canvasHeight: canvas.height
            pictureWidth: picture.implicitWidth
            pictureHeight: picture.implicitHeight
            hasPrevious: previous.count > 0
            hasNext: next.count > 0
            shortestSwipe: Theme.touch
        }

        Item {
            id: canvas
            anchors { fill: parent; margins: Theme.margin; topMargin: Theme.touch + 2 * Theme.margin }
            transform: [
                Scale { xScale: pictureZoom.zoom; yScale: pictureZoom.zoom },
                Translate { x: pictureZoom.panX + pictureZoom.swipeShift; y: pictureZoom.panY }
            ]

            Image {
                id: picture
                anchors.fill: parent
                verticalAlignment: Image.AlignBottom
                source: viewer.visible ? viewer.source : ""
                sourceSize: Qt.size(picture.width, picture.height) // qmllint disable type
                fillMode: Image.PreserveAspectFit
                // Under the sharp picture only while that one is still decoding.
                visible: !pictureZoom.sharpReady
                // Its caption below says what it shows, once.
                Accessible.ignored: true
            }
            // The picture decoded for the zoom, made while zoomed: decoding takes a
            // while at that size, and the picture fitted for zoom 1 shows meanwhile.
            Repeater {
                model: pictureZoom.decodeStep > 1 ? 1 : 0
                Image {
                    id: sharpPicture
                    anchors.fill: parent
                    verticalAlignment: Image.AlignBottom
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                    Accessible.ignored: true
                    Component.onCompleted: pictureZoom.decodeSharp(sharpPicture, viewer.source,
                                                                   Screen.devicePixelRatio)
                }
            }
        }

        // The gestures, made while the picture is shown.
        Repeater {
            model: viewer.visible ? 1 : 0
            Item {
                anchors.fill: parent
                PinchHandler {
                    id: pinch
                    target: null
                    onActiveChanged: {
                        const centroid = pinch.centroid;
                        if (pinch.active)
                            pictureZoom.beginPinch(centroid.position.x, centroid.position.y);
                        else
                            pictureZoom.endPinch();
                    }
                    onUpdated: {
                        const centroid = pinch.centroid;
                        pictureZoom.updatePinch(pinch.activeScale, centroid.position.x,
                                                centroid.position.y);
                    }
                }
                DragHandler {
                    id: drag
                    target: null
                    // At zoom 1 only a sideways drag is a swipe.
                    yAxis.enabled: pictureZoom.zoomed
                    onActiveChanged: {
                        if (drag.active) {
                            pictureZoom.beginDrag();
                            return;
                        }
                        const step = pictureZoom.endDrag();
                        // Once this gesture is over: the picture beside this one hides
                        // this viewer, and these handlers go with it.
                        if (step !== 0)
                            Qt.callLater(viewer.showBeside, step);
                    }
                    onTranslationChanged: pictureZoom.dragTo(drag.activeTranslation.x,
                                                             drag.activeTranslation.y)
                }
                TapHandler {
                    onDoubleTapped: (eventPoint) => {
                        const at = stage.mapFromItem(null, eventPoint.scenePosition);
                        pictureZoom.doubleTap(at.x, at.y);
                    }
                }
            }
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
