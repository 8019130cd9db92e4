pragma ComponentBehavior: Bound
import QtQuick
import Guide

// Under a topic's texts: a control for each telephone number they show ("Call
// 0-7328-5111"), for the phone's dialer, and one for the place, for its maps app.
// Where the device has no app for one, the panel's note says so (`note`) and offers
// to copy what was refused (`refusedCopies`), laid over the panel so that no control
// here moves.
Column {
    id: bar
    required property LangTable t
    property list<string> texts     // the topic's shown texts
    property string place           // the place to find on a map, as shown; "" for none
    property string mapQuery: place // what the maps app is asked to find for it
    readonly property PhoneNumbers numbers: PhoneNumbers { texts: bar.texts }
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
    // What a refused control would have handed on, to copy instead: each with its text
    // and the caption of its Copy control.
    readonly property list<copyOffer> refusedCopies: {
        const copies = [];
        for (let i = 0; i < calls.count; ++i) {
            const call = calls.itemAt(i) as HandOffButton;
            if (call !== null && call.refused)
                copies.push(Contacts.copyOffer(call.copies, bar.t.copyText.arg(call.copies)));
        }
        if (find.refused) copies.push(Contacts.copyOffer(bar.place, bar.t.copyPlace));
        return copies;
    }
    // Its shown controls, which the panel's note keeps clear of.
    readonly property list<Item> controls: {
        const shown = [];
        for (let i = 0; i < calls.count; ++i) shown.push(calls.itemAt(i));
        if (find.visible) shown.push(find);
        return shown;
    }
    spacing: Theme.inset
    visible: numbers.count > 0 || place !== ""

    Flow {
        width: bar.width
        spacing: Theme.inset
        Repeater {
            id: calls
            model: bar.numbers
            HandOffButton {
                required property string shown
                required property string dialUrl
                url: dialUrl
                copies: shown
                text: bar.t.call.arg(shown)
                refusedNote: bar.t.noDialer
            }
        }
        HandOffButton {
            id: find
            visible: bar.place !== ""
            url: Contacts.mapSearch(bar.mapQuery)
            text: bar.t.findOnMap
            copies: bar.place
            Accessible.name: bar.t.findOnMapName.arg(bar.place)
            refusedNote: bar.t.noMaps
        }
    }
}
