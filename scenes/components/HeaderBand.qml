import QtQuick
import Guide

// A screen's header folded to one band: its title between the one way back (at its
// start, `leading`) and what the screen keeps in reach (at its end, `trailing`, such
// as the Emergency control). The title is set smaller where it needs to, down to a
// floor, and ends in "…" below it; the band keeps its height at any text size.
//
//     HeaderBand { title: "Nature"; leading: [back]; trailing: [emergency] }
Rectangle {
    id: band
    required property string title
    property alias leading: lead.data
    property alias trailing: trail.data
    property color textColor: Theme.onDark
    // The type of the controls in a band: their height keeps within the band's.
    readonly property int controlFont: Math.round(12 * Theme.textScale)
    readonly property int bandHeight: Theme.touch + Theme.inset

    implicitHeight: bandHeight
    color: Theme.forest

    Row {
        id: lead
        x: Theme.inset
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.inset
    }
    Row {
        id: trail
        anchors { right: parent.right; rightMargin: Theme.inset; verticalCenter: parent.verticalCenter }
        spacing: Theme.inset
    }
    Label {
        id: titleText
        x: lead.width > 0 ? lead.x + lead.width + Theme.gap : Theme.margin
        width: Math.max(0, (trail.width > 0 ? trail.x - Theme.gap : band.width - Theme.margin) - x)
        height: band.height
        verticalAlignment: Text.AlignVCenter
        text: band.title
        color: band.textColor
        font.pixelSize: Theme.title
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.min(Theme.small, band.controlFont)
        elide: Text.ElideRight
        maximumLineCount: 1
        Accessible.role: Accessible.Heading
    }
}
