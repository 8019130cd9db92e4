import QtQuick

// Text that a screen reader reads. It reads the text as shown, with each line break
// as one "\n" (the shown text keeps its own, CR LF or LF, byte for byte). Texts inside
// a control are plain Text: the control's own name is what is read for them.
Text {
    id: label
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text.replace(/\r\n?/g, "\n")
}
