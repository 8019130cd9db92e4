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
    onVisibleChanged: stage.reset()

    Keys.onLeftPressed: viewer.showBeside(-1)
    Keys.onRightPressed: viewer.showBeside(1)
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Plus || event.key === Qt.Key_Equal) {
            stage.zoomAbout(stage.zoom * 2, stage.width / 2, stage.height / 2);
            stage.settle();
            event.accepted = true;
        } else if (event.key === Qt.Key_Minus) {
            stage.zoomAbout(stage.zoom / 2, stage.width / 2, stage.height / 2);
            stage.settle();
            event.accepted = true;
        }
    }

    // Where the picture is drawn and zoomed: everything above its caption. At zoom 1
    // the picture is fitted into `canvas`; zoomed, the canvas is scaled by `zoom` and
    // moved by `panX`, `panY`, and whatever leaves the stage is cut off.
    Item {
        id: stage
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: captionText.top }
        clip: stage.zoomed

        readonly property real maximumZoom: 4
        // The most a picture is decoded at, in the screen's own pixels: a side no
        // longer than most phones can draw as one texture, and 32 MB in all.
        readonly property int maximumSide: 4096
        readonly property real maximumPixels: 8e6
        property real zoom: 1
        property real panX: 0
        property real panY: 0
        readonly property bool zoomed: stage.zoom > 1
        // How far a swipe has moved the picture so far, at zoom 1.
        property real swipeShift: 0
        // The zoom the picture is decoded for, a power of two: it changes when a
        // gesture ends, not on every frame of it.
        property int decodeStep: 1
        // True once the picture is decoded for it.
        property bool sharpReady: false

        // Width over height of the picture as decoded for the canvas.
        function aspect(): real {
            return picture.implicitHeight > 0 ? picture.implicitWidth / picture.implicitHeight
                                              : canvas.width / Math.max(1, canvas.height);
        }
        // The picture's painted size at zoom 1: fitted into the canvas.
        function fittedWidth(): real {
            return Math.min(canvas.width, canvas.height * stage.aspect());
        }
        function fittedHeight(): real {
            return stage.fittedWidth() / stage.aspect();
        }
        // `pan` held where the painted picture, `extent` long and starting at `start`
        // when not moved, covers the stage's `room` if it is longer, or stays within.
        function bounded(pan: real, start: real, extent: real, room: real): real {
            const low = Math.min(0, room - extent) - start;
            const high = Math.max(0, room - extent) - start;
            return Math.max(low, Math.min(high, pan));
        }
        function place(zoom: real, panX: real, panY: real) {
            stage.zoom = zoom;
            if (zoom <= 1) {
                stage.panX = 0;
                stage.panY = 0;
                return;
            }
            const width = stage.fittedWidth();
            const height = stage.fittedHeight();
            // Fitted pictures sit at the bottom of the canvas, centred across it.
            const left = canvas.x + zoom * (canvas.width - width) / 2;
            const top = canvas.y + zoom * (canvas.height - height);
            stage.panX = stage.bounded(panX, left, zoom * width, stage.width);
            stage.panY = stage.bounded(panY, top, zoom * height, stage.height);
        }
        // Zooms to `zoom` (within 1 and the maximum) from `fromZoom` and the pan
        // `fromX`, `fromY`, keeping what was at (x0, y0) of the stage at (x, y).
        function zoomFrom(fromZoom: real, fromX: real, fromY: real, zoom: real,
                          x0: real, y0: real, x: real, y: real) {
            // Fingers that start at one point give no scale.
            if (!isFinite(zoom))
                return;
            const to = Math.max(1, Math.min(stage.maximumZoom, zoom));
            const k = to / fromZoom;
            stage.place(to, x - canvas.x - k * (x0 - canvas.x - fromX),
                        y - canvas.y - k * (y0 - canvas.y - fromY));
        }
        function zoomAbout(zoom: real, x: real, y: real) {
            stage.zoomFrom(stage.zoom, stage.panX, stage.panY, zoom, x, y, x, y);
        }
        // After a gesture: a zoom that barely differs from 1 is 1, and the picture is
        // decoded for the zoom it came to.
        function settle() {
            if (stage.zoom < 1.1)
                stage.place(1, 0, 0);
            stage.decodeStep = stage.zoom <= 1
                ? 1 : Math.min(stage.maximumZoom, Math.pow(2, Math.ceil(Math.log2(stage.zoom))));
        }
        function reset() {
            stage.place(1, 0, 0);
            stage.swipeShift = 0;
            stage.decodeStep = 1;
        }
        // Decodes the sharp picture at `decodeStep` times its fitted size, within the
        // limits. (Fitted into a box of another shape, a picture is decoded to cover
        // the box, which would be larger.)
        function decodeSharp(image: Image) {
            const width = stage.fittedWidth() * stage.decodeStep;
            const height = stage.fittedHeight() * stage.decodeStep;
            const pixels = Screen.devicePixelRatio * Screen.devicePixelRatio * width * height;
            const k = Math.min(1, stage.maximumSide / (Screen.devicePixelRatio * Math.max(width, height)),
                               Math.sqrt(stage.maximumPixels / pixels));
            image.sourceSize = Qt.size(Math.ceil(width * k), Math.ceil(height * k));
            image.source = viewer.source;
        }
        onDecodeStepChanged: {
            if (sharp.count > 0)
                stage.decodeSharp(sharp.itemAt(0) as Image);
        }
        onWidthChanged: stage.reset()
        onHeightChanged: stage.reset()

        Item {
            id: canvas
            anchors { fill: parent; margins: Theme.margin; topMargin: Theme.touch + 2 * Theme.margin }
            transform: [
                Scale { xScale: stage.zoom; yScale: stage.zoom },
                Translate { x: stage.panX + stage.swipeShift; y: stage.panY }
            ]

            Image {
                id: picture
                anchors.fill: parent
                verticalAlignment: Image.AlignBottom
                source: viewer.visible ? viewer.source : ""
                sourceSize: Qt.size(picture.width, picture.height) // qmllint disable type
                fillMode: Image.PreserveAspectFit
                // Under the sharp picture only while that one is still decoding.
                visible: !stage.sharpReady
                // Its caption below says what it shows, once.
                Accessible.ignored: true
            }
            // The picture decoded for the zoom, made while zoomed: decoding takes a
            // while at that size, and the picture fitted for zoom 1 shows meanwhile.
            Repeater {
                id: sharp
                model: stage.decodeStep > 1 ? 1 : 0
                Image {
                    id: sharpPicture
                    anchors.fill: parent
                    verticalAlignment: Image.AlignBottom
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                    Accessible.ignored: true
                    onStatusChanged: stage.sharpReady = sharpPicture.status === Image.Ready
                    Component.onCompleted: stage.decodeSharp(sharpPicture)
                    Component.onDestruction: stage.sharpReady = false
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
                    property real startZoom: 1
                    property real startPanX: 0
                    property real startPanY: 0
                    property real startX: 0
                    property real startY: 0
                    onActiveChanged: {
                        if (pinch.active) {
                            const centroid = pinch.centroid;
                            pinch.startZoom = stage.zoom;
                            pinch.startPanX = stage.panX;
                            pinch.startPanY = stage.panY;
                            pinch.startX = centroid.position.x;
                            pinch.startY = centroid.position.y;
                            stage.swipeShift = 0;
                        } else {
                            stage.settle();
                        }
                    }
                    // What was under the fingers' centre stays under it as they move.
                    onUpdated: {
                        const centroid = pinch.centroid;
                        stage.zoomFrom(pinch.startZoom, pinch.startPanX, pinch.startPanY,
                                       pinch.startZoom * pinch.activeScale, pinch.startX,
                                       pinch.startY, centroid.position.x, centroid.position.y);
                    }
                }
                DragHandler {
                    id: drag
                    target: null
                    // At zoom 1 only a sideways drag is a swipe.
                    yAxis.enabled: stage.zoomed
                    property real startPanX: 0
                    property real startPanY: 0
                    property real distance: 0
                    onActiveChanged: {
                        if (drag.active) {
                            drag.startPanX = stage.panX;
                            drag.startPanY = stage.panY;
                            drag.distance = 0;
                            return;
                        }
                        stage.swipeShift = 0;
                        if (stage.zoomed || Math.abs(drag.distance) < Math.max(Theme.touch, stage.width / 6))
                            return;
                        // Once this gesture is over: the picture beside this one hides
                        // this viewer, and these handlers go with it.
                        Qt.callLater(viewer.showBeside, drag.distance < 0 ? 1 : -1);
                    }
                    onTranslationChanged: {
                        if (!drag.active)
                            return;
                        const moved = drag.activeTranslation;
                        if (stage.zoomed) {
                            stage.place(stage.zoom, drag.startPanX + moved.x, drag.startPanY + moved.y);
                            return;
                        }
                        drag.distance = moved.x;
                        // Towards a picture that is not there, the picture gives only a little.
                        const beside = moved.x < 0 ? next.count > 0 : previous.count > 0;
                        stage.swipeShift = beside ? moved.x : moved.x / 4;
                    }
                }
                TapHandler {
                    onDoubleTapped: (eventPoint) => {
                        if (stage.zoomed) {
                            stage.place(1, 0, 0);
                        } else {
                            const at = stage.mapFromItem(null, eventPoint.scenePosition);
                            stage.zoomAbout(2, at.x, at.y);
                        }
                        stage.settle();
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
