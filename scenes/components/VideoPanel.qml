// Not ComponentBehavior: Bound: Qt 6.4's Loader makes its item in a context of its
// own, where a bound component cannot be made. The film it makes (VideoFilm) takes
// nothing from outside it.
import QtQuick
import Guide
import Guide.Platform

// The video panel: plays the guide's short film while it is shown, on a ground of its
// own, with its controls under it. Its titles never lie over the picture: under it on
// an upright screen, beside it on a wide one; the heading shows where it leaves the
// picture most of its room. Full screen (its control, or on its own on a phone on its
// side) the film fills the window and its titles lie over its foot on a shade, which a
// control hides; the back key leaves full screen first.
Scrim {
    id: panel
    title: panel.t.videoTitle
    required property LangTable t
    required property Controller buttons
    readonly property TapControl closeControl: panel.fullScreenFixed ? fullClose : closeButton
    // While the visitor chose full screen, the control that leaves it: the back key taps
    // it before Close.
    readonly property TapControl leaveFullScreenControl:
        panel.fullScreenChosen ? controls.fullScreenControl : null
    readonly property VideoPlayerControls playerControls: controls
    // How far the film has played, in seconds (0 while it is not shown): the captions
    // are those of this moment.
    property real position: film.item !== null ? (film.item as VideoFilm).seconds : 0

    // A phone on its side has no room for the film beside anything: it fills the window.
    readonly property bool fullScreenFixed: width > height && height < 500
    property bool fullScreenChosen: false
    readonly property bool fullScreen: panel.fullScreenFixed || panel.fullScreenChosen
    property bool titlesShown: true
    onVisibleChanged: {
        panel.fullScreenChosen = false;
        panel.titlesShown = true;
    }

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
    readonly property real controlsNeed: controls.implicitHeight + Theme.inset
    // The film is 16:9: as wide as the room allows, as high as the titles and its
    // controls leave.
    readonly property real widest: panel.wide ? roomWidth - sideWidth - Theme.margin : roomWidth
    readonly property real highest: panel.wide ? roomHeight - controlsNeed
                                               : roomHeight - titlesHeight - Theme.gap - controlsNeed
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
        visible: !panel.fullScreen
        contentHeight: Math.max(height, content.height + 2 * Theme.margin)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Item {
            id: content
            x: Theme.margin
            y: Math.max(Theme.margin, Math.round((panel.height - height) / 2))
            width: panel.roomWidth
            height: panel.wide ? Math.max(picture.height + panel.controlsNeed, side.height)
                               : side.y + side.height

            Item {
                id: picture
                objectName: "film"
                parent: panel.fullScreen ? panel : content
                x: panel.fullScreen ? 0 : panel.wide ? 0 : Math.round((content.width - width) / 2)
                y: panel.fullScreen ? 0
                   : panel.wide ? Math.round((content.height - height - panel.controlsNeed) / 2)
                   : (panel.headingShown ? panel.headingNeed : 0)
                width: panel.fullScreen ? panel.width : Math.round(panel.pictureHeight * 16 / 9)
                height: panel.fullScreen ? panel.height : panel.pictureHeight
                // A screen reader finds the film by the title of the slide it shows, also
                // while the drawn titles are away (in the dips to black, or hidden full
                // screen); it changes with the slide alone, so it asks for no frame.
                Accessible.role: Accessible.Animation
                Accessible.name: caption.current !== null ? caption.current.title : panel.t.videoTitle
                Accessible.description: caption.current !== null ? caption.current.subtitle : ""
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
            // Under the picture; full screen, over its foot.
            VideoPlayerControls {
                id: controls
                parent: panel.fullScreen ? shade : content
                x: panel.fullScreen ? Theme.margin : picture.x
                y: panel.fullScreen ? shade.height - height - Theme.margin
                                    : picture.y + picture.height + Theme.inset
                width: panel.fullScreen ? shade.width - 2 * Theme.margin
                                        : Math.max(picture.width, Math.min(content.width, 280))
                t: panel.t
                film: film.item as VideoFilm
                fullScreen: panel.fullScreen
                fullScreenFixed: panel.fullScreenFixed
                // The room it has, not the picture's width, which follows from its height.
                layoutWidth: panel.fullScreen ? width : panel.widest
                onFullScreenAsked: panel.fullScreenChosen = !panel.fullScreenChosen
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
                y: panel.wide ? Math.round(Math.max(0, picture.height + panel.controlsNeed - height) / 2)
                              : picture.y + picture.height + panel.controlsNeed + Theme.gap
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

    // Full screen: the titles, the film's controls and the panel's own over its foot.
    Rectangle {
        id: shade
        visible: panel.fullScreen
        // Over the film, which comes to the panel as full screen begins.
        z: 1
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: fullTitles.height + Theme.gap + controls.height + 2 * Theme.margin
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.shadeClear }
            GradientStop { position: 0.35; color: panel.titlesShown ? Theme.titleShade : Theme.shadeClear }
            GradientStop { position: 1; color: Theme.titleShadeDeep }
        }

        // The titles beside the panel's controls; where the window is too narrow for
        // both, under them.
        Item {
            id: fullTitles
            readonly property bool stacked: fullButtons.width + 240 * Theme.textScale > width
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            height: stacked ? fullButtons.height + (panel.titlesShown ? Theme.gap + fullCaption.height : 0)
                            : Math.max(panel.titlesShown ? fullCaption.height : 0, fullButtons.height)
            VideoCaption {
                id: fullCaption
                y: fullTitles.stacked ? fullButtons.height + Theme.gap
                                      : Math.round((fullTitles.height - height) / 2)
                width: fullTitles.stacked ? fullTitles.width
                                          : fullTitles.width - fullButtons.width - Theme.gap
                visible: panel.titlesShown
                t: panel.t
                position: panel.position
            }
            Row {
                id: fullButtons
                x: fullTitles.width - width
                y: fullTitles.stacked ? 0 : Math.round((fullTitles.height - height) / 2)
                spacing: Theme.inset
                TapButton {
                    id: titlesButton
                    action: PlayerStep {
                        name: "titles"
                        state: ({ titlesShown: panel.titlesShown })
                        onTriggered: panel.titlesShown = !panel.titlesShown
                    }
                    text: panel.titlesShown ? panel.t.hideTitles : panel.t.showTitles
                    fill: Theme.viewerControl
                    fontSize: Theme.small
                }
                TapButton {
                    id: fullClose
                    visible: panel.fullScreenFixed
                    controller: panel.buttons
                    operation: "closeVDO"
                    text: panel.t.close
                    fill: Theme.goldLight
                    textColor: Theme.ink
                    fontSize: Theme.small
                }
            }
        }
    }
}
