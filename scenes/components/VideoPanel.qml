// Not ComponentBehavior: Bound: Qt 6.4's Loader makes its item in a context of its
// own, where a bound component cannot be made. The film it makes (VideoFilm) takes
// nothing from outside it.
import QtQuick
import Guide
import Guide.Platform

// The video panel: plays the guide's short film while it is shown, on a ground of its
// own. Its titles never lie over the picture: under it on an upright screen, beside it
// on a wide one; the heading shows where it leaves the picture most of its room.
Scrim {
    id: panel
    title: panel.t.videoTitle
    required property LangTable t     // Lang.en, Lang.my or Lang.th
    required property Controller buttons
    readonly property TapControl closeControl: closeButton
    // How far the film has played, in seconds (0 while it is not shown): the captions
    // are those of this moment.
    property real position: film.item !== null ? (film.item as VideoFilm).seconds : 0

    // The room within the margins; on a wide window the titles and the close control
    // stand in a column beside the picture.
    readonly property bool wide: width > height
    readonly property real roomWidth: width - 2 * Theme.margin
    readonly property real roomHeight: height - 2 * Theme.margin
    readonly property real sideWidth:
        Math.round(Math.min(roomWidth / 2, Math.max(roomWidth * 0.22, 220 * Theme.textScale)))
    // What stands with the picture, the heading aside: above or beside it.
    readonly property real titlesHeight: caption.height + Theme.gap + closeButton.height
    readonly property real headingNeed: heading.implicitHeight + Theme.gap
    // The film is 16:9: as wide as the room allows, as high as the titles leave.
    readonly property real widest: panel.wide ? roomWidth - sideWidth - Theme.margin : roomWidth
    readonly property real highest: panel.wide ? roomHeight
                                               : roomHeight - titlesHeight - Theme.gap
    readonly property bool headingShown:
        (panel.wide ? roomHeight - titlesHeight >= headingNeed
                    : highest - headingNeed >= 0.8 * Math.min(widest * 9 / 16, highest))
    readonly property real pictureHeight:
        Math.max(0, Math.floor(Math.min(widest * 9 / 16,
                                        highest - (panel.headingShown && !panel.wide ? headingNeed : 0))))

    color: Theme.viewer

    // Scrolls only where even the titles beside the picture outgrow a low window.
    Flickable {
        anchors.fill: parent
        contentHeight: Math.max(height, content.height + 2 * Theme.margin)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Item {
            id: content
            x: Theme.margin
            y: Math.max(Theme.margin, Math.round((panel.height - height) / 2))
            width: panel.roomWidth
            height: panel.wide ? Math.max(picture.height, side.height)
                               : side.y + side.height

            Item {
                id: picture
                objectName: "film"
                x: panel.wide ? 0 : Math.round((content.width - width) / 2)
                y: panel.wide ? Math.round((content.height - height) / 2)
                              : (panel.headingShown ? panel.headingNeed : 0)
                width: Math.round(panel.pictureHeight * 16 / 9)
                height: panel.pictureHeight
                Rectangle {
                    anchors.fill: parent
                    color: Theme.videoFrame
                }
                // The player and its output live only while the panel is shown: the
                // media framework starts when the film is asked for, and hiding the
                // panel ends it.
                Loader {
                    id: film
                    anchors.fill: parent
                    active: panel.visible
                    sourceComponent: VideoFilm {}
                }
            }
            WholeNameText {
                id: heading
                visible: panel.headingShown
                x: panel.wide ? side.x : 0
                y: panel.wide ? side.y : 0
                width: panel.wide ? panel.sideWidth : content.width
                plainText: panel.t.videoTitle
                names: [panel.t.ai, panel.t.phu]
                color: Theme.onDark
                horizontalAlignment: panel.wide ? Text.AlignLeft : Text.AlignHCenter
                pixelSize: Theme.title
                font.bold: true
                Accessible.role: Accessible.Heading
                Accessible.name: plainText
            }
            Column {
                id: side
                x: panel.wide ? content.width - panel.sideWidth : 0
                y: panel.wide ? Math.round((content.height - height) / 2)
                              : picture.y + picture.height + Theme.gap
                width: panel.wide ? panel.sideWidth : content.width
                spacing: Theme.gap
                // Beside the picture the heading leads the column.
                topPadding: panel.wide && panel.headingShown ? panel.headingNeed : 0

                VideoCaption {
                    id: caption
                    width: parent.width
                    t: panel.t
                    position: panel.position
                    centred: !panel.wide
                }
                TapButton {
                    id: closeButton
                    x: panel.wide ? 0 : Math.round((parent.width - width) / 2)
                    width: Math.min(parent.width, Math.max(implicitWidth, 200))
                    controller: panel.buttons
                    operation: "closeVDO"
                    text: panel.t.close
                    fill: Theme.goldLight
                    textColor: Theme.goldInk
                }
            }
        }
    }
}
