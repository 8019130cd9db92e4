pragma ComponentBehavior: Bound
import QtQuick
import Guide

// Under a topic's texts: a control for each telephone number they show ("Call
// 0-7328-5111"), for the phone's dialer, and one for the place, for its maps app.
// Where the device has no app for one, a note says so above them, where the visitor
// who tapped is looking.
Column {
    id: bar
    required property LangTable t     // Lang.en, Lang.my or Lang.th
    property list<string> texts     // the topic's shown texts
    property string place           // the place to find on a map; "" for none
    readonly property var numbers: Contacts.phoneNumbers(bar.texts)
    // What the device has no app for, one line for each kind of control refused: a
    // refused control stays so until the topic closes.
    readonly property string note: {
        const notes = [];
        for (let i = 0; i < calls.count; ++i) {
            const call = calls.itemAt(i) as HandOffButton;
            if (call !== null && call.refused && !notes.includes(call.refusedNote))
                notes.push(call.refusedNote);
        }
        if (find.refused && !notes.includes(find.refusedNote)) notes.push(find.refusedNote);
        return notes.join("\n");
    }
    spacing: Theme.inset
    visible: numbers.length > 0 || place !== ""

    Label {
        width: bar.width
        visible: bar.note !== ""
        text: bar.note
        wrapMode: Text.Wrap
        color: Theme.ink
        font.pixelSize: Theme.small
    }
    Flow {
        width: bar.width
        spacing: Theme.inset
        Repeater {
            id: calls
            model: bar.numbers
            HandOffButton {
                required property var modelData
                url: modelData.url
                text: bar.t.call.arg(modelData.shown)
                refusedNote: bar.t.noDialer
            }
        }
        HandOffButton {
            id: find
            visible: bar.place !== ""
            url: Contacts.mapSearch(bar.place)
            text: bar.t.findOnMap
            Accessible.name: bar.t.findOnMapName.arg(bar.place)
            refusedNote: bar.t.noMaps
        }
    }
}
