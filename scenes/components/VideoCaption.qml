import QtQuick
import Guide

// The film's titles, drawn over the bottom of its picture in the menu's language: a
// band with the title of the slide that `position` falls in and its subtitle under it.
// `titles` is the language's list of { from, to, title, subtitle }, in seconds into
// the film, in order; what shows follows from `position` alone. A screen reader reads
// the title and the subtitle that show.
Rectangle {
    id: caption
    property var titles: []
    property real position

    // The slide the position falls in: the last that has begun, the first before any.
    readonly property int index: {
        let at = 0;
        for (let i = 1; i < caption.titles.length; ++i) {
            if (caption.titles[i].from <= caption.position) at = i;
        }
        return at;
    }
    readonly property var current: caption.titles.length > 0 ? caption.titles[caption.index]
                                                             : ({ title: "", subtitle: "" })
    // The words fade with the picture, which dips to black over half a second as one
    // slide ends and the next begins; the film's first words show from its start, so
    // that they are there while it is still opening.
    readonly property real fade: 0.5
    readonly property real shown: {
        const entry = caption.current;
        if (entry.to === undefined) return 1;
        const fadingIn = caption.index > 0 ? (caption.position - entry.from) / caption.fade : 1;
        return Math.max(0, Math.min(1, fadingIn, (entry.to - caption.position) / caption.fade));
    }

    implicitHeight: words.implicitHeight + 2 * Theme.inset
    color: Theme.titleShadeDeep

    Column {
        id: words
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                  leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: 2
        opacity: caption.shown
        // The player tells its position a few times a second: this smooths the steps.
        Behavior on opacity { NumberAnimation { duration: 100 } }

        Label {
            width: parent.width
            text: caption.current.title
            wrapMode: Text.Wrap
            color: Theme.onDark
            font.pixelSize: Theme.cardTitle
            font.bold: true
            Accessible.role: Accessible.Heading
        }
        Label {
            width: parent.width
            text: caption.current.subtitle
            wrapMode: Text.Wrap
            color: Theme.goldLight
            font.pixelSize: Theme.small
        }
    }
}
