import QtQuick
import Guide
import Guide.Platform

// An outlined button that hands an address to one of the visitor's own apps (the
// dialer, the maps app). `refusedNote` is said, and shown by the bar around it, where
// the device has no app for the address; `copies` is what the visitor may copy
// instead (the number as shown, the place's name).
TapButton {
    id: control
    property alias url: handOff.url
    property alias refused: handOff.refused
    property string refusedNote
    property string copies

    action: handOff
    width: Math.min(implicitWidth, parent ? parent.width : implicitWidth)
    height: implicitHeight
    fill: control.pressed ? Theme.cardPressed : Theme.card
    outline: Theme.accentSoft
    textColor: Theme.accent
    pressedOpacity: 1.0
    Accessible.description: control.refused ? control.refusedNote : ""

    HandOff { id: handOff }
}
