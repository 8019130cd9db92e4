pragma ComponentBehavior: Bound
import QtQuick
import Guide
import Guide.Platform

// One topic's panel: its title, its picture and its text slots, scrolling; laid over
// it, its notes and, while it is read aloud, the player.
//
// What is made only while it shows is made by a Repeater of one or none, not a Loader:
// Qt 6.4's Loader makes its item in a context of its own, where a component of a
// bound file cannot be made ("Cannot instantiate bound component outside its creation
// context"), and in an unbound file the linter reports each use of this file's ids
// from inside a component.
Item {
    id: panel
    // The topic, from the page's class: its caption is the panel's title, and the
    // panel holds a text slot for each of its slot names.
    required property TopicEntry topic
    readonly property string title: topic.caption
    required property url picture       // "" for none
    required property LangTable t
    // The place to find on a map, as the topic's class names it; "" for none.
    required property string place
    // The page's controller and its gallery operation that shows the topic's picture
    // full screen ("image<k>"), with the picture's caption; "" for none.
    property Controller controller
    property string pictureOperation
    property string pictureCaption
    // The texts its slots show, one a slot name, exactly as the page's controller set
    // them where the page holds them (a page holds the texts of every topic, and makes
    // a topic's panel only while it is open).
    required property list<string> sources
    // Room under the last controls, the same whether a note or the player shows, so that
    // neither moves them: they are never flush with the window's edge, nor under the
    // player once scrolled to the end.
    readonly property real bottomRoom: {
        const bar = players.count > 0 ? players.itemAt(0) as ReadingPlayer : null;
        // The reading's steering adds its room while it shows: more room after the end
        // moves nothing above it.
        const steering = readingControls.count > 0 ? readingControls.itemAt(0) as ReadingControls
                                                   : null;
        return Math.max(Theme.touch, bar !== null ? bar.implicitHeight : 0)
               + (steering !== null && steering.visible ? Math.ceil(steering.height) + Theme.inset : 0)
               + 2 * Theme.gap;
    }
    // The notes' Close control while they show, for the back key; null otherwise.
    readonly property TapControl noteClose: {
        const note = notes.count > 0 ? notes.itemAt(0) as TopicNote : null;
        return note !== null ? note.closeControl : null;
    }
    readonly property ListenBar listenBar: listenBars.count > 0 ? listenBars.itemAt(0) as ListenBar
                                                                : null
    readonly property ContactBar contactBar:
        contactBars.count > 0 ? contactBars.itemAt(0) as ContactBar : null
    readonly property real playerHeight: {
        const bar = players.count > 0 ? players.itemAt(0) as ReadingPlayer : null;
        const steering = readingControls.count > 0 ? readingControls.itemAt(0) as ReadingControls
                                                   : null;
        return (bar !== null && bar.visible ? bar.height + Theme.inset : 0)
               + (steering !== null && steering.visible ? steering.height + Theme.inset : 0);
    }
    // Where the player's bar and its steering, stacked, would reach up over the topic's
    // Listen control (a small window, large text), the steering holds the bar's Stop and
    // the bar folds into it.
    readonly property bool playerFolded: {
        const bar = players.count > 0 ? players.itemAt(0) as ReadingPlayer : null;
        const steering = readingControls.count > 0 ? readingControls.itemAt(0) as ReadingControls
                                                   : null;
        if (bar === null || steering === null || panel.listenBar === null) return false;
        const stacked = bar.implicitHeight + steering.heightWithoutStop + 3 * Theme.inset;
        return panel.height - stacked < panel.listenBar.y + panel.listenBar.height + Theme.inset;
    }
    // The label line of each shown text slot: what the reading player names each part by
    // (the title is read with the first).
    readonly property list<string> partLabels: {
        let labels = [];
        for (let i = 0; i < slots.count; ++i) {
            const slot = slots.itemAt(i) as TextSlot;
            if (slot !== null && slot.visible) labels.push(slot.drawn.label);
        }
        return labels;
    }
    // How much of the panel's foot the player and a note there lie over.
    readonly property real coveredBelow: {
        const note = notes.count > 0 ? notes.itemAt(0) as TopicNote : null;
        const noted = note !== null && note.shown && !panel.notesAtTop;
        return panel.playerHeight > 0 || noted
            ? panel.playerHeight + (noted ? note.height + Theme.inset : 0) + Theme.inset : 0;
    }
    // Controls that the page lays after the text, which the notes keep off as well.
    property list<Item> trailingControls
    // Where the notes lie: over the panel's bottom, or its top where at the bottom they
    // would lie over more of its controls; placed as they appear and as scrolling ends.
    property bool notesAtTop: false
    function placeNotes(): void {
        const note = notes.count > 0 ? notes.itemAt(0) as TopicNote : null;
        if (note === null || !note.shown) return;
        const bottom = panel.height - panel.playerHeight - Theme.inset;
        const atBottom = panel.controlsWithin(bottom - note.height - Theme.inset, bottom);
        const atTop = panel.controlsWithin(0, note.height + 2 * Theme.inset);
        // Where either lies over some, at the foot: the text ends above it.
        panel.notesAtTop = atTop < atBottom && atTop === 0;
    }
    // How much of the topic's shown small controls (Listen, call and find; not its
    // picture, which stays in reach where a note lies over a part of it) lies between
    // `top` and `bottom` of the panel, in pixels of height.
    function controlsWithin(top: real, bottom: real): real {
        let controls = panel.contactBar !== null ? Array.from(panel.contactBar.controls) : [];
        if (panel.listenBar !== null) controls.push(panel.listenBar.control);
        for (let i = 0; i < panel.trailingControls.length; ++i)
            controls.push(panel.trailingControls[i]);
        let covered = 0;
        for (const item of controls) {
            if (item === null || !item.visible) continue;
            const at = item.mapToItem(panel, 0, 0);
            const from = Math.max(top, at.y, 0);
            const to = Math.min(bottom, at.y + item.height, panel.height);
            if (to > from) covered += to - from;
        }
        return covered;
    }

    // Its reading went on to the end of the topic.
    signal readingFinished()

    // Its scrolling, which the page follows with its own bars.
    readonly property Flickable view: flick
    // Where its text column stands in it, at a readable measure; with `pictureBeside`,
    // its picture stands beside the column, taking the room to the panel's end.
    required property real textX
    required property real textWidth
    required property bool pictureBeside

    // Its picture: a tap, Return or Space shows it full screen.
    component PictureButton: ButtonBase {
        controller: panel.controller
        operation: panel.pictureOperation
        enabled: panel.pictureOperation !== ""
        Accessible.name: panel.t.picture + ": " + panel.pictureCaption
        Image {
            anchors.fill: parent
            source: panel.picture
            sourceSize: Qt.size(720, 360) // qmllint disable type
            fillMode: Image.PreserveAspectCrop
        }
    }

    Flickable {
        id: flick
        // It ends above the player and a note laid over its foot: what they lie over is
        // scrolled to, not covered (a topic's controls stay where they are).
        width: parent.width
        height: parent.height - panel.coveredBelow
        contentHeight: Math.max(column.height, beside.y + beside.height) + panel.bottomRoom
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        onMovementEnded: panel.placeNotes()

        // At a readable measure.
        Column {
            id: column
            width: panel.textWidth
            x: panel.textX
            spacing: Theme.gap
            topPadding: Theme.margin

            Label {
                id: titleLabel
                width: parent.width
                // Laid out while the panel is shown.
                text: panel.visible ? panel.title : ""
                // Lines break between words only; a word wider than the line (a long
                // Thai name at large text) sets the title smaller rather than split.
                wrapMode: Text.WordWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.body
                height: contentHeight
                color: Theme.ink
                font.pixelSize: Theme.headline
                font.bold: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            // Its Listen control, its picture and below its texts the ways to call and
            // to find it: made while the panel is shown.
            Repeater {
                id: listenBars
                model: panel.visible ? 1 : 0
                ListenBar {
                    width: column.width
                    t: panel.t
                    texts: [panel.title, ...panel.sources]
                    Component.onCompleted: listen.readingFinished.connect(panel.readingFinished)
                }
            }
            Repeater {
                model: panel.visible && panel.picture != "" && !panel.pictureBeside ? 1 : 0
                // On a tablet, across the panel, over the margins beside the text.
                PictureButton {
                    readonly property bool across: Math.min(panel.width, panel.height) >= 600
                    x: across ? Theme.margin - column.x : 0
                    width: across ? panel.width - 2 * Theme.margin : column.width
                    height: across ? Math.round(Math.min(width * 0.6, panel.height * 0.4))
                                   : Math.round(Math.min(width * 0.5, panel.height * 0.45))
                }
            }
            Column {
                id: texts
                width: parent.width
                spacing: Theme.gap
                Repeater {
                    id: slots
                    model: panel.topic.slotNames.length
                    TextSlot {
                        required property int index
                        width: column.width
                        source: panel.sources[index] ?? ""
                    }
                }
            }
            Repeater {
                id: contactBars
                model: panel.visible ? 1 : 0
                ContactBar {
                    width: column.width
                    t: panel.t
                    texts: panel.sources
                    place: panel.place
                    mapQuery: panel.topic.mapQuery
                }
            }
        }
    }

    // Beside the text column, level with its title and scrolling with it: its picture.
    Column {
        id: beside
        parent: flick.contentItem
        x: column.x + column.width + Theme.gap
        y: Theme.margin
        width: panel.width - x - Theme.margin
        spacing: Theme.gap
        Repeater {
            model: panel.visible && panel.picture != "" && panel.pictureBeside ? 1 : 0
            PictureButton {
                width: beside.width
                height: Math.round(Math.min(width * 0.75, panel.height - 2 * Theme.margin))
            }
        }
    }

    // Laid over the panel, in its column: the notes, and the player at the bottom.
    Repeater {
        id: notes
        model: panel.visible ? 1 : 0
        TopicNote {
            id: note
            // Within the panel, above the player.
            readonly property real room: panel.height - panel.playerHeight - 2 * Theme.inset
            readonly property real shownHeight: Math.min(implicitHeight, room)
            width: column.width
            height: note.shownHeight
            x: column.x
            // From what its height follows from, not from its height: Qt 6.4 can leave a
            // binding on an item's y that reads the item's own height at an old value
            // where the two change at once (the player folding as a note grows).
            y: panel.notesAtTop ? Theme.inset : Theme.inset + note.room - note.shownHeight
            t: panel.t
            noVoice: panel.listenBar !== null && panel.listenBar.listen.noVoice
            refusals: panel.contactBar !== null ? panel.contactBar.note : ""
            copies: panel.contactBar !== null ? panel.contactBar.refusedCopies : []
            onShownChanged: panel.placeNotes()
            onVisibleChanged: panel.placeNotes()
            onRefusalsChanged: panel.placeNotes()
            onHeightChanged: panel.placeNotes()
        }
    }
    Repeater {
        id: players
        model: panel.visible && panel.listenBar !== null ? 1 : 0
        ReadingPlayer {
            width: column.width
            height: implicitHeight
            x: column.x
            y: panel.height - height - Theme.inset
            t: panel.t
            folded: panel.playerFolded
            // Null for the moment the panel goes, its Listen control first.
            listen: panel.listenBar !== null ? panel.listenBar.listen : null
        }
    }
    Repeater {
        id: readingControls
        model: panel.visible && panel.listenBar !== null ? 1 : 0
        ReadingControls {
            width: column.width
            height: implicitHeight
            x: column.x
            y: panel.height - height - Theme.inset
               - (players.count > 0 && (players.itemAt(0) as ReadingPlayer).visible
                  ? (players.itemAt(0) as ReadingPlayer).height + Theme.inset : 0)
            t: panel.t
            holdsStop: panel.playerFolded
            listen: panel.listenBar !== null ? panel.listenBar.listen : null
            labels: panel.partLabels
        }
    }
}
