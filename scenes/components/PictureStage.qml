pragma ComponentBehavior: Bound
import QtQuick
import Guide
import Guide.Platform

// Where the picture viewer draws and zooms its picture. At zoom 1 the picture is
// fitted into `canvas`, the whole stage, and centred in it; zoomed, the canvas is
// scaled and moved, and whatever leaves the stage is cut off. A pinch or a double tap
// zooms, a drag moves the zoomed picture, and a sideways swipe at zoom 1 brings the
// picture beside it in alongside and, far enough, asks for it (`swiped`).
//
// What is made only while it shows is made by a Repeater of one or none, not a Loader:
// Qt 6.4's Loader makes its item in a context of its own, where a component of a
// bound file cannot be made ("Cannot instantiate bound component outside its creation
// context"), and in an unbound file the linter reports each use of this file's ids
// from inside a component.
Item {
    id: stage
    required property url source
    // The pictures a swipe brings in from the left and from the right, empty for none.
    required property url previousSource
    required property url nextSource
    required property bool hasPrevious
    required property bool hasNext
    // The bands at the top and bottom that the viewer's controls lie in: a gesture
    // starts between them, so that a tap on a control is never taken for a drag.
    required property real controlsTop
    required property real controlsBottom
    readonly property PictureZoom zoom: pictureZoom
    // The picture that the swipe under way brings in: -1 the previous, +1 the next, 0 none.
    readonly property int besideDirection: pictureZoom.swipeShift < 0 && stage.hasNext ? 1
        : pictureZoom.swipeShift > 0 && stage.hasPrevious ? -1 : 0
    readonly property url besideSource: stage.besideDirection > 0 ? stage.nextSource
        : stage.besideDirection < 0 ? stage.previousSource : ""
    // Between the picture and the one beside it while they slide.
    readonly property int besideGap: 2 * Theme.margin
    // -1 for the picture before, +1 for the one after; sent once the gesture is over.
    signal swiped(int direction)

    clip: pictureZoom.zoomed

    PictureZoom {
        id: pictureZoom
        source: stage.source
        devicePixelRatio: Screen.devicePixelRatio
        stageWidth: stage.width
        stageHeight: stage.height
        canvasX: canvas.x
        canvasY: canvas.y
        canvasWidth: canvas.width
        canvasHeight: canvas.height
        pictureWidth: picture.implicitWidth
        pictureHeight: picture.implicitHeight
        hasPrevious: stage.hasPrevious
        hasNext: stage.hasNext
        shortestSwipe: Theme.touch
        window: stage.Window.window
    }

    Item {
        id: canvas
        // Sized by bindings, not anchors, so that the picture has its fitted size before
        // it is first decoded: anchors take effect too late for that.
        width: stage.width
        height: stage.height
        transform: [
            Scale { xScale: pictureZoom.zoom; yScale: pictureZoom.zoom },
            Translate { x: pictureZoom.panX + pictureZoom.swipeShift; y: pictureZoom.panY }
        ]

        Image {
            id: picture
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            sourceSize: pictureZoom.fittedSourceSize // qmllint disable type
            source: stage.source
            // Under the sharp picture only while that one is not yet decoded.
            visible: pictureZoom.decodeStep === 1 || sharp.count === 0
                     || (sharp.itemAt(0) as Image)?.status !== Image.Ready
            // The viewer's caption says what it shows, once.
            Accessible.ignored: true
        }
        // The picture decoded for the zoom, asked for once zoomed and drawn while zoomed:
        // decoding takes a while at that size, and the picture fitted for zoom 1 shows
        // meanwhile, scaled.
        Repeater {
            id: sharp
            model: pictureZoom.sharpAsked ? 1 : 0
            Image {
                anchors.fill: parent
                visible: pictureZoom.decodeStep > 1
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                sourceSize: pictureZoom.sharpAskedSize // qmllint disable type
                source: pictureZoom.sharpSource
                Accessible.ignored: true
            }
        }
    }

    // The pictures beside this one, decoded ahead (off this thread) at the size a swipe
    // brings them in at and held, never drawn: a swipe finds the one it brings in
    // ready, and a step decodes only the picture beyond.
    Repeater {
        model: pictureZoom.fitted ? 2 : 0
        Image {
            required property int index
            visible: false
            // As the picture shown decodes them: the fill is part of what Qt's
            // cache of pictures tells them apart by.
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            sourceSize: pictureZoom.fittedSourceSize // qmllint disable type
            source: index === 0 ? stage.previousSource : stage.nextSource
            Accessible.ignored: true
        }
    }

    // The picture beside, made while a swipe brings it in, and decoded to fit the size
    // this one is shown at (a gallery's pictures have one shape).
    Repeater {
        model: stage.besideDirection !== 0 ? 1 : 0
        Image {
            objectName: "besidePicture"
            x: stage.besideDirection * (picture.paintedWidth + stage.besideGap)
               + pictureZoom.swipeShift
            width: stage.width
            height: stage.height
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            sourceSize: pictureZoom.fittedSourceSize // qmllint disable type
            source: stage.besideSource
            Accessible.ignored: true
        }
    }

    // Where the gestures start; they go on over the whole stage.
    Item {
        id: gestures
        anchors { fill: parent; topMargin: stage.controlsTop; bottomMargin: stage.controlsBottom }

        PinchHandler {
            id: pinch
            target: null
            onActiveChanged: {
                const centroid = pinch.centroid;
                if (pinch.active)
                    pictureZoom.beginPinch(centroid.position.x, gestures.y + centroid.position.y);
                else
                    pictureZoom.endPinch();
            }
            onUpdated: {
                const centroid = pinch.centroid;
                pictureZoom.updatePinch(pinch.activeScale, centroid.position.x,
                                        gestures.y + centroid.position.y);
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
                // Once this gesture is over: the picture beside this one hides the viewer,
                // and this stage goes with it.
                if (step !== 0)
                    Qt.callLater(stage.swiped, step);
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
