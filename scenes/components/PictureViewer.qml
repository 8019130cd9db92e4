pragma ComponentBehavior: Bound
import QtQuick
import Guide
import Guide.Platform

// One gallery picture on the whole screen: the ground and the dialog that the
// gallery's picture and its controls (ViewerParts, one set for a gallery) lie in while
// this picture is shown. A swipe on the picture brings the one beside it in alongside
// and goes to it through the same control as a tap on ‹ or ›. Left and Right keys
// step, + and - zoom. Closed, focus goes back to `returnFocus`, the gallery's thumbnail
// of this picture.
Scrim {
    id: viewer
    title: viewer.t.pictures
    required property int number          // from 1
    required property int count
    required property url source
    // The pictures before and after this one, empty where there is none.
    required property url previousSource
    required property url nextSource
    required property string caption
    required property LangTable t
    // The gallery's picture and controls while they are in this viewer, else null.
    property ViewerParts shownParts: null
    // Its close control while the picture is shown; null while it is hidden.
    readonly property TapControl closeControl: viewer.shownParts !== null && viewer.visible
                                               ? viewer.shownParts.closeButton : null

    color: Theme.viewer

    // Taps the previous (direction -1) or next (+1) control, where there is one.
    function showBeside(direction: int) {
        if (viewer.shownParts !== null)
            viewer.shownParts.showBeside(direction);
    }

    Keys.onLeftPressed: viewer.showBeside(-1)
    Keys.onRightPressed: viewer.showBeside(1)
    Keys.onPressed: (event) => {
        const parts = viewer.shownParts;
        event.accepted = parts !== null && parts.shownStage.zoom.zoomByKey(event.key);
    }
}
