import QtQuick
import Guide

// The film's titles, drawn over the bottom of its picture in the menu's language: a
// band with the title of the slide that `position` falls in and its subtitle under it.
// The titles are the language's (`t.videoTitles`), one a slide, in order;
// what shows follows from `position` (seconds into the film) alone. A screen reader reads
// the title and the subtitle that show.
Rectangle {
    id: caption
    required property LangTable t     // Lang.en, Lang.my or Lang.th
    required property real position

    // The film shows each slide this long, as tools/make-video.sh makes it, and dips
    // to black over half a second as one slide ends and the next begins.
    readonly property real slideSeconds: 4
    readonly property real fade: 0.5

    readonly property int index: caption.t.videoTitles.length === 0 ? 0
        : Math.max(0, Math.min(caption.t.videoTitles.length - 1,
                               Math.floor(caption.position / caption.slideSeconds)))
    readonly property VideoTitle current:
        caption.t.videoTitles.length > 0 ? caption.t.videoTitles[caption.index] : null
    // The words fade with the picture; the film's first words show from its start, so
    // that they are there while it is still opening.
    readonly property real shown: {
        const begun = caption.position - caption.index * caption.slideSeconds;
        const fadingIn = caption.index > 0 ? begun / caption.fade : 1;
        const fadingOut = (caption.slideSeconds - begun) / caption.fade;
        return Math.max(0, Math.min(1, fadingIn, fadingOut));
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
            text: caption.current ? caption.current.title : ""
            wrapMode: Text.Wrap
            color: Theme.onDark
            font.pixelSize: Theme.cardTitle
            font.bold: true
            Accessible.role: Accessible.Heading
        }
        Label {
            width: parent.width
            text: caption.current ? caption.current.subtitle : ""
            wrapMode: Text.Wrap
            color: Theme.goldLight
            font.pixelSize: Theme.small
        }
    }
}
