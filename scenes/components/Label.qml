import QtQuick

// Text that a screen reader reads. It reads the text as shown, with each line break
// as one "\n" (the shown text keeps its own, CR LF or LF, byte for byte). Texts inside
// a control are plain Text: the control's own name is what is read for them.
// A paragraph rather than static text: Qt 6.4 gives static text an empty Text
// interface and offers it as focusable, which no key reaches; a paragraph is read by
// its name alone.
Text {
    id: label
    Accessible.role: Accessible.Paragraph
    Accessible.name: label.text.replace(/\r\n?/g, "\n")
}
