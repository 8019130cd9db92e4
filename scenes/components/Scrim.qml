import QtQuick
import Guide
import Guide.Platform

// A dimmed layer over the whole scene that holds a panel and takes every tap that
// misses it, so nothing underneath is tapped by mistake. While it is shown it is all
// that the keyboard and a screen reader reach (an Overlay): a dialog named `title`.
// Where it names a `dismissControl`, a tap that misses the panel taps that control.
Overlay {
    id: scrim
    property alias color: shade.color
    property string title
    property TapControl dismissControl: null

    anchors.fill: parent
    // A shade of solid colour hides all under it, which is then not drawn.
    opaque: shade.color.a >= 1
    Accessible.role: Accessible.Dialog
    Accessible.name: scrim.title

    Rectangle {
        id: shade
        anchors.fill: parent
        color: Theme.scrim
    }
    MouseArea {
        anchors.fill: parent
        onClicked: if (scrim.dismissControl) scrim.dismissControl.activate()
    }
}
