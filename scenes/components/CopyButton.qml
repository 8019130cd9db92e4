import QtQuick
import Guide
import Guide.Platform

// An outlined button that puts a text on the device's clipboard, to paste into another
// app: `copies`, byte for byte. Its caption is `label` ("Copy" in its language unless
// given), and "Copied" once tapped, until it is hidden or its text changes; its width
// holds either caption, so that nothing beside it moves. A screen reader hears
// "Copy <text>" (its `Accessible.name`, unless given) and, once copied, "Copied".
//
//     CopyButton { t: Lang.th; copies: "073-709725"; label: Lang.th.copyText.arg("073-709725") }
TapButton {
    id: control
    required property LangTable t
    required property string copies   // the text put on the clipboard
    property string label: t.copy
    readonly property bool copied: copy.copied

    action: copy
    text: copied ? t.copied : label
    implicitWidth: Math.max(Theme.touch,
                            Math.max(labelWidth.advanceWidth, copiedWidth.advanceWidth)
                            + 2 * Theme.margin)
    height: implicitHeight
    fill: control.pressed ? Theme.cardPressed : Theme.card
    outline: Theme.accentSoft
    textColor: Theme.accent
    pressedOpacity: 1.0
    Accessible.name: t.copyText.arg(copies)
    Accessible.description: copied ? t.copied : ""

    Copy { id: copy; text: control.copies }
    TextMetrics {
        id: labelWidth
        font.pixelSize: control.fontSize
        font.bold: true
        text: control.label
    }
    TextMetrics {
        id: copiedWidth
        font.pixelSize: control.fontSize
        font.bold: true
        text: control.t.copied
    }
}
