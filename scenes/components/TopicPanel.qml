pragma ComponentBehavior: Bound
import QtQuick
import Guide
import Guide.Platform

// One topic's panel: its title, its picture and its text slots, scrolling.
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
    required property LangTable t     // Lang.en, Lang.my or Lang.th
    // The place to find on a map, as the topic's class names it; "" for none.
    required property string place
    // The texts its slots show, as the controller sets them.
    readonly property list<string> slotTexts: {
        const texts = [];
        for (let i = 0; i < slots.count; ++i)
            texts.push((slots.itemAt(i) as TextSlot).label.text);
        return texts;
    }

    // The text slot at `index`, for the page's controller.
    function slot(index) { return (slots.itemAt(index) as TextSlot).label; }
    // Its scrolling, which the page follows with its own bars.
    readonly property Flickable view: flick

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.height + Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // At a readable measure, centred on a wide window.
        Column {
            id: column
            width: Math.min(parent.width - 2 * Theme.margin, Theme.measure)
            x: Math.round((parent.width - width) / 2)
            spacing: Theme.gap
            topPadding: Theme.margin

            Label {
                id: titleLabel
                width: parent.width
                // Laid out when the panel opens: a page holds a panel for every topic.
                text: panel.visible ? panel.title : ""
                wrapMode: Text.Wrap
                color: Theme.ink
                font.pixelSize: Theme.headline
                font.bold: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            // Its Listen control, and below its texts the ways to call and to find it:
            // made while the panel is open, as a page holds a panel for every topic.
            Repeater {
                model: panel.visible ? 1 : 0
                ListenBar {
                    width: column.width
                    t: panel.t
                    reads: [titleLabel, texts]
                }
            }
            Image {
                width: parent.width
                height: visible ? Math.round(Math.min(width * 0.5, panel.height * 0.45)) : 0
                visible: panel.picture != ""
                // Drawn only while the panel is open: a page holds a panel for every topic.
                source: panel.visible ? panel.picture : ""
                sourceSize: Qt.size(720, 360) // qmllint disable type
                fillMode: Image.PreserveAspectCrop
            }
            Column {
                id: texts
                width: parent.width
                spacing: Theme.gap
                Repeater {
                    id: slots
                    model: panel.topic.slotNames.length
                    TextSlot { width: column.width }
                }
            }
            Repeater {
                model: panel.visible ? 1 : 0
                ContactBar {
                    width: column.width
                    t: panel.t
                    texts: panel.slotTexts
                    place: panel.place
                }
            }
        }
    }
}
