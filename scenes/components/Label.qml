import QtQuick

// Text that a screen reader reads as it stands. Texts inside a control are plain Text:
// the control's own name is what is read for them.
Text {
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
