pragma ComponentBehavior: Bound
import QtQuick
import Guide

// The film's titles in the menu's language, drawn beside or under its picture: the
// title of the slide that `position` falls in and its subtitle under it. The titles
// are the language's (`t.videoTitles`), one a slide, in order; what shows follows
// from `position` (seconds into the film) alone. It is as high as the longest slide's
// titles need, so that the picture keeps its place as the slides change. A screen
// reader reads the title and the subtitle that show.
Item {
    id: caption
    required property LangTable t
    required property real position
    // The lines centred (under the picture) or at their start (beside it).
    property bool centred: false

    // The film shows each slide this long, as tools/make-video.sh makes it, and dips
    // to black over half a second as one slide ends and the next begins.
    readonly property real slideSeconds: 4
    readonly property real fade: 0.5

    readonly property int index: caption.t.videoTitles.length === 0 ? 0
        : Math.max(0, Math.min(caption.t.videoTitles.length - 1,
                               Math.floor(caption.position / caption.slideSeconds)))
    // The slide's titles, which stand while its words are away (null without titles).
    readonly property VideoTitle current:
        caption.t.videoTitles.length === 0 ? null : caption.t.videoTitles[caption.index]
    // The words go with the picture: away while it is darker than half through its dip
    // to black, which costs two frames a slide where a fade would paint one at each of
    // the player's reports of its position. The film's first words show from its start,
    // so that they are there while it is still opening.
    readonly property bool shown: {
        const begun = caption.position - caption.index * caption.slideSeconds;
        return (caption.index === 0 || begun >= caption.fade / 2)
            && caption.slideSeconds - begun > caption.fade / 2;
    }
    readonly property real tallest: {
        let most = 0;
        for (let i = 0; i < slides.count; ++i) {
            const slide = slides.itemAt(i);
            if (slide) most = Math.max(most, slide.implicitHeight);
        }
        return most;
    }

    implicitHeight: caption.tallest

    Item {
        id: words
        anchors.fill: parent
        visible: caption.shown

        Repeater {
            id: slides
            model: caption.t.videoTitles
            Column {
                id: slide
                required property VideoTitle modelData
                required property int index
                readonly property bool current: slide.index === caption.index
                width: caption.width
                spacing: 2
                // The others are laid out only to measure them.
                visible: slide.current

                WholeNameText {
                    width: parent.width
                    plainText: slide.modelData.title
                    names: [caption.t.ai, caption.t.phu]
                    horizontalAlignment: caption.centred ? Text.AlignHCenter : Text.AlignLeft
                    color: Theme.onDark
                    pixelSize: Theme.cardTitle
                    font.bold: true
                    Accessible.role: Accessible.Heading
                    Accessible.name: plainText
                }
                Label {
                    width: parent.width
                    text: slide.modelData.subtitle
                    wrapMode: Text.Wrap
                    horizontalAlignment: caption.centred ? Text.AlignHCenter : Text.AlignLeft
                    color: Theme.goldLight
                    font.pixelSize: Theme.small
                }
            }
        }
    }
}
