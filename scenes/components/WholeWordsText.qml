import QtQuick
import Guide

// A title that breaks between words only: where its widest word is wider than the
// line, it is set smaller until that word fits, down to `floorPixelSize`; below the
// floor (`tooNarrow`) the item holding it should give it more width. Set its size as
// `pixelSize`.
Text {
    id: title
    required property int pixelSize
    property int floorPixelSize: Math.round(0.75 * title.pixelSize)
    // The widest word of the text at `pixelSize`.
    readonly property real widestWord: WordWidths.widest(title.text, title.pixelSize, title.font.bold)
    // Whether the widest word would need a size below the floor.
    readonly property bool tooNarrow: title.width > 0 && title.widestWord > 0
                                      && title.widestWord * title.floorPixelSize / title.pixelSize
                                         > title.width
    wrapMode: Text.WordWrap
    font.pixelSize: title.widestWord > title.width && title.width > 0
                    ? Math.max(title.floorPixelSize,
                               // A little under the ratio: hinting does not scale evenly.
                               Math.floor(0.95 * title.pixelSize * title.width / title.widestWord))
                    : title.pixelSize
}
