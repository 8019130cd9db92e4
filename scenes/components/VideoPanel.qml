// Not ComponentBehavior: Bound: Qt 6.4's Loader makes its item in a context of its
// own, where a bound component cannot be made. The film it makes (VideoFilm) takes
// nothing from outside it.
import QtQuick
import Guide
import Guide.Platform

// The video panel: plays the guide's short film while it is shown.
Scrim {
    id: panel
    title: panel.t.videoTitle
    required property LangTable t     // Lang.en, Lang.my or Lang.th
    required property Controller buttons
    readonly property TapControl closeControl: closeButton
    // How far the film has played, in seconds (0 while it is not shown): the captions
    // are those of this moment.
    property real position: film.item !== null ? (film.item as VideoFilm).seconds : 0

    Column {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                  margins: Theme.margin }
        spacing: Theme.gap
        Label {
            id: heading
            width: parent.width
            text: panel.t.videoTitle
            color: Theme.onDark
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.title
            font.bold: true
        }
        Rectangle {
            id: frame
            // The film is 16:9; the picture takes the room the title and the close
            // control leave, and its captions the room they need, with large text too.
            readonly property real pictureHeight:
                Math.max(0, Math.min(width * 9 / 16, panel.height - 2 * Theme.margin
                                     - 2 * Theme.gap - heading.height - closeButton.height))
            width: parent.width
            height: Math.max(frame.pictureHeight, caption.height)
            color: Theme.videoFrame
            radius: 8
            Item {
                id: picture
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: frame.pictureHeight * 16 / 9
                height: frame.pictureHeight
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
            VideoCaption {
                id: caption
                anchors { left: picture.left; right: picture.right; bottom: parent.bottom }
                t: panel.t
                position: panel.position
            }
        }
        TapButton {
            id: closeButton
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 240)
            controller: panel.buttons
            operation: "closeVDO"
            text: panel.t.close
            fill: Theme.goldLight
            textColor: Theme.ink
        }
    }
}
