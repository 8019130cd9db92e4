import QtQuick
import Guide

// A large card on the main menu that opens one area: its picture beside its name on a
// phone; made higher than it needs (a tablet), the picture across its top.
ButtonBase {
    id: card
    property alias title: titleText.plainText
    property alias place: placeText.text
    property alias picture: thumb.source
    // With large text on a narrow screen the words need the thumbnail's room.
    readonly property bool narrow: width < 300 * Theme.textScale
    readonly property real naturalHeight: Math.max(100, texts.implicitHeight + 2 * Theme.margin)
    readonly property bool banner: height >= naturalHeight + 100
    // The size its title fits its line at, whole, from the title size down; the menu
    // sets both cards' titles at the smaller of theirs (`titleSize`), so that they match.
    readonly property int fittedTitle: titleWidth.advanceWidth > texts.width && texts.width > 0
        ? Math.max(10, Math.floor(Theme.title * texts.width / titleWidth.advanceWidth))
        : Theme.title
    property int titleSize: fittedTitle

    implicitHeight: naturalHeight
    Accessible.name: titleText.plainText + ", " + placeText.text

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: card.pressed ? Theme.cardPressed : Theme.card
        border.color: Theme.cardBorder
    }
    Image {
        id: thumb
        x: Theme.inset
        y: Theme.inset
        width: card.banner ? card.width - 2 * Theme.inset : card.narrow ? 0 : 104
        height: card.banner ? card.height - texts.implicitHeight - 2 * Theme.margin - Theme.inset
                            : card.height - 2 * Theme.inset
        visible: card.banner || !card.narrow
        sourceSize: card.banner ? Qt.size(720, 400) : Qt.size(208, 208) // qmllint disable type
        fillMode: Image.PreserveAspectCrop
        verticalAlignment: Image.AlignBottom
        asynchronous: false
    }
    Column {
        id: texts
        x: card.banner || card.narrow ? Theme.margin : thumb.x + thumb.width + Theme.margin
        y: card.banner ? card.height - Theme.margin - height : Math.round((card.height - height) / 2)
        width: chevron.x - 8 - x
        spacing: 4
        WholeNameText {
            id: titleText
            width: parent.width
            names: [titleText.plainText]
            color: Theme.ink
            pixelSize: card.titleSize
            font.bold: true
        }
        Text {
            id: placeText
            width: parent.width
            wrapMode: Text.Wrap
            color: Theme.inkSoft
            font.pixelSize: Theme.small
        }
    }
    TextMetrics {
        id: titleWidth
        font.bold: true
        font.pixelSize: Theme.title
        text: titleText.plainText
    }
    Text {
        id: chevron
        x: card.width - Theme.margin - width
        y: card.banner ? texts.y + Math.round((texts.height - height) / 2)
                       : Math.round((card.height - height) / 2)
        text: "›"
        color: Theme.forestLight
        font.pixelSize: Math.round(34 * Theme.textScale)
    }
}
