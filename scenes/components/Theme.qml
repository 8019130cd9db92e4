pragma Singleton
import QtQuick
import Guide.Platform

// Colours, sizes and type of the guide. Text colours keep 4.5:1 or more against
// the backgrounds they are used on, in the light palette and in the dark one that the
// device's colour scheme asks for.
QtObject {
    // Bars and filled controls under light text, in both palettes.
    readonly property color forest: "#0f3d2e"
    readonly property color forestLight: "#1f6f5c"
    // Text, outlines and marks in the forest's colours on a page or a card.
    readonly property color accent: Appearance.dark ? "#9ad9c1" : forest
    readonly property color accentSoft: Appearance.dark ? "#7fc9ae" : forestLight
    readonly property color mist: Appearance.dark ? "#0b1813" : "#eef4f1"
    readonly property color card: Appearance.dark ? "#15271f" : "#ffffff"
    readonly property color goldLight: "#f3c969"
    // Text on the gold controls, in both palettes.
    readonly property color goldInk: "#1b2a24"
    readonly property color ink: Appearance.dark ? "#e6efeb" : "#1b2a24"
    readonly property color inkSoft: Appearance.dark ? "#b3c6bd" : "#44564f"
    readonly property color onDark: "#ffffff"
    readonly property color onDarkSoft: "#d8e8e1"
    readonly property color scrim: "#e0081f18"
    readonly property color pressed: "#1a0f3d2e"
    readonly property color emergency: "#a3241b"
    // Emergency red as text on a page.
    readonly property color emergencyText: Appearance.dark ? "#ff9a8f" : emergency
    // Cards: their outline, and their fill while pressed.
    readonly property color cardBorder: Appearance.dark ? "#34493f" : "#d5e2dc"
    readonly property color cardPressed: Appearance.dark ? "#213a2f" : "#e3ece8"
    // The outline of a return control on a dark bar.
    readonly property color onDarkOutline: "#5d8f7f"
    // The band under a page's header that leads back to its topic list.
    readonly property color band: Appearance.dark ? "#1c3329" : "#e3eee9"
    readonly property color bandPressed: Appearance.dark ? "#264437" : "#d7e6df"
    // The picture viewer's ground and its previous and next controls.
    readonly property color viewer: "#081f18"
    readonly property color viewerControl: "#2c5a4b"
    // What shows around the film where it does not fill its frame.
    readonly property color videoFrame: "#000000"
    // Forest shades laid over a picture under light text: clear where a shade begins,
    // then the main menu's under its titles, and the splash screen's.
    readonly property color shadeClear: "#000f3d2e"
    readonly property color titleShade: "#cc0f3d2e"
    readonly property color titleShadeDeep: "#f20f3d2e"
    readonly property color splashShade: "#e60f3d2e"

    // The keyboard focus mark: two rings, so that one of them stands out (3:1 or
    // more) on any ground the guide uses, light or dark.
    readonly property color focusInner: "#1b2a24"
    readonly property color focusOuter: "#f3c969"
    readonly property int focusRing: 3

    readonly property int touch: 48
    readonly property int gap: 12
    readonly property int margin: 16
    readonly property int radius: 14
    // The room between the edge of a bar or a card and a control or picture in it.
    readonly property int inset: 8

    // Type follows the application font, which follows the system's text size.
    readonly property real textScale: Appearance.fontPixelSize / 16
    readonly property int body: Math.round(16 * textScale)
    readonly property int small: Math.round(14 * textScale)
    readonly property int cardTitle: Math.round(17 * textScale)
    readonly property int title: Math.round(20 * textScale)
    readonly property int headline: Math.round(26 * textScale)
    // Compact lists (the emergency numbers): body type, which grows with the text size
    // up to one and a half times its standard size, so that a small phone with large text
    // still shows Thailand's four emergency numbers on its first screen.
    readonly property int compact: Math.min(body, 24)

    // Widths on wide windows, following the text size, so that a line holds as many
    // words at any size. The widest a column of reading text is laid out: lines of
    // about 65 to 70 characters at body size (Noto Sans sets English and Malay at 7.5
    // to 8 px a character at 16 px), with a text card's padding on both sides.
    readonly property int measure: Math.round(520 * textScale) + 2 * margin
    // The widest a column of cards and controls is laid out, as on the main menu.
    readonly property int cardColumn: Math.round(560 * textScale)
    // The widest a grid of tiles or cards is laid out: three of about 320 px.
    readonly property int gridWidth: Math.round(984 * textScale)
    // The narrowest a topic card is, where the topic list lays its cards in columns.
    readonly property int topicCard: Math.round(280 * textScale)

    // Where the module's pictures are: a picture's file name follows it.
    readonly property string images: "qrc:/qt/qml/Guide/images/"
    // A picture's thumbnail, rendered at build time as a JPEG that covers the gallery's
    // 138 x 94 at one, two (@2x) or three (@3x) device pixels a point: the least that
    // covers `shownWidth` points on this screen, so that a page decodes no more than it
    // shows (larger text and wide windows widen the gallery's pictures).
    function thumbnail(picture: string, shownWidth: real): string {
        const density = Screen.devicePixelRatio * shownWidth / 138;
        const variant = density > 2 ? "@3x" : density > 1 ? "@2x" : "";
        return images + "thumbs/" + picture.replace(/\.[^.]*$/, "") + variant + ".jpg";
    }
    // A category page's topic list on a window `windowWidth` wide: the width less the
    // margins, up to a grid's widest.
    function topicListWidth(windowWidth: real): real {
        return Math.min(windowWidth - 2 * margin, gridWidth);
    }
    // A gallery card's width in a topic list `listWidth` wide: four and a bit in the
    // list's width on a wide window, never narrower than a phone's, nor wider than the
    // list.
    function galleryCardWidth(listWidth: real): real {
        return Math.min(Math.max(Math.round(150 * textScale), Math.floor((listWidth - 4 * gap) / 4.4)),
                        listWidth);
    }
    // The thumbnail of `picture` that the gallery of a topic list `listWidth` wide shows:
    // its picture fills its card but for 6 px on each side.
    function galleryThumbnail(picture: string, listWidth: real): string {
        return thumbnail(picture, galleryCardWidth(listWidth) - 12);
    }
}
