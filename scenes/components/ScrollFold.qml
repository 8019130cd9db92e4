import QtQuick
import Guide

// Whether a screen's header is folded to its band: scrolling its content on, past the
// first `after` pixels, folds it; scrolling back, by any amount, unfolds it, as does
// the content's top. A move of the content that folding or unfolding made itself (the
// view grew or shrank) is no scroll of the visitor's, so it changes nothing.
QtObject {
    id: fold
    property Flickable view: null
    property real after: Theme.touch
    property bool folded: false

    readonly property real scrolled: fold.view ? fold.view.contentY : 0
    readonly property real viewHeight: fold.view ? fold.view.height : 0
    property real lastScrolled: 0
    property real lastViewHeight: 0
    onScrolledChanged: Qt.callLater(fold.follow)
    onViewHeightChanged: Qt.callLater(fold.follow)
    onViewChanged: {
        fold.folded = false;
        fold.lastScrolled = fold.scrolled;
        fold.lastViewHeight = fold.viewHeight;
    }

    // Set as the fold changes, until the view has grown or shrunk for it.
    property bool refolding: false
    onFoldedChanged: fold.refolding = true

    function follow(): void {
        const step = fold.scrolled - fold.lastScrolled;
        const resized = fold.viewHeight !== fold.lastViewHeight;
        if (fold.view === null || fold.scrolled <= 0) {
            fold.folded = false;
        } else if (!(resized && fold.refolding)) {
            // A move of under two pixels (the view settling on a whole pixel, or a
            // scroll too small to tell) waits for the next, against the same start.
            if (Math.abs(step) < 2) return;
            if (step > 0 && fold.scrolled > fold.after) fold.folded = true;
            else if (step < 0) fold.folded = false;
        }
        if (resized) fold.refolding = false;
        // As they stand once the fold has moved them.
        fold.lastScrolled = fold.scrolled;
        fold.lastViewHeight = fold.viewHeight;
    }
}
