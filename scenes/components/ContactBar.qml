pragma ComponentBehavior: Bound
import QtQuick
import Guide

// Under a topic's texts: a control for each telephone number they show ("Call
// 0-7328-5111"), for the phone's dialer, and one for the place, for its maps app.
// Where the device has no app for one, a note says so above them, where the visitor
// who tapped is looking.
Column {
    id: bar
    property var t                  // Lang.en, Lang.my or Lang.th
    property var texts: []          // the topic's shown texts
    property string place           // the place with its subdistrict and province; "" for none
    readonly property var numbers: Contacts.phoneNumbers(bar.texts)
    // The note of the control the device had no app for, if any.
    property string note: ""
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
            model: bar.numbers
            HandOffButton {
                required property var modelData
                url: modelData.url
                text: bar.t.call.arg(modelData.shown)
                refusedNote: bar.t.noDialer
                onRefusedChanged: bar.note = refused ? refusedNote : ""
            }
        }
        HandOffButton {
            visible: bar.place !== ""
            url: Contacts.mapSearch(bar.place)
            text: bar.t.findOnMap
            Accessible.name: bar.t.findOnMapName.arg(bar.place)
            refusedNote: bar.t.noMaps
            onRefusedChanged: bar.note = refused ? refusedNote : ""
        }
    }
}
