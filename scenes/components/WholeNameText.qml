import QtQuick

// Text that keeps the names it holds (`names`, one or two, each as it stands in `plainText`) whole
// on a line: their spaces are drawn as no-break spaces, so that lines break between
// the other words, and where a name is wider than the line the text is set smaller
// until it fits (down to `minimumPixelSize`), rather than broken inside a word. Set its
// size as `pixelSize`; what a screen reader reads is `plainText` as given.
Text {
    id: label
    property string plainText
    property list<string> names
    required property int pixelSize
    // The widest of the names (the first two) at `pixelSize`, in the application's
    // families (a family named here would leave Thai to the system's fallback face).
    readonly property real widestName: Math.max(first.advanceWidth, second.advanceWidth)

    text: {
        let shown = label.plainText;
        for (const name of label.names) {
            if (name.length > 0) shown = shown.replace(name, name.replace(/ /g, "\u00a0"));
        }
        return shown;
    }
    wrapMode: Text.WordWrap
    font.pixelSize: label.widestName > label.width && label.width > 0
                    ? Math.max(label.minimumPixelSize,
                               Math.floor(label.pixelSize * label.width / label.widestName))
                    : label.pixelSize
    minimumPixelSize: 10

    TextMetrics {
        id: first
        font.bold: label.font.bold
        font.pixelSize: label.pixelSize
        text: label.names.length > 0 ? label.names[0] : ""
    }
    TextMetrics {
        id: second
        font.bold: label.font.bold
        font.pixelSize: label.pixelSize
        text: label.names.length > 1 ? label.names[1] : ""
    }
}
