pragma Singleton
import QtQuick

// Colours, sizes and type of the guide. Text colours keep 4.5:1 or more against
// the backgrounds they are used on.
QtObject {
    readonly property color forest: "#0f3d2e"
    readonly property color forestLight: "#1f6f5c"
    readonly property color mist: "#eef4f1"
    readonly property color card: "#ffffff"
    readonly property color gold: "#8a5a00"
    readonly property color goldLight: "#f3c969"
    readonly property color ink: "#1b2a24"
    readonly property color inkSoft: "#44564f"
    readonly property color onDark: "#ffffff"
    readonly property color onDarkSoft: "#d8e8e1"
    readonly property color scrim: "#e0081f18"
    readonly property color pressed: "#1a0f3d2e"

    readonly property int touch: 48
    readonly property int gap: 12
    readonly property int margin: 16
    readonly property int radius: 14

    // Type follows the application font, which follows the system's text size.
    readonly property real textScale: Qt.application.font.pixelSize / 16
    readonly property int body: Math.round(16 * textScale)
    readonly property int small: Math.round(14 * textScale)
    readonly property int cardTitle: Math.round(17 * textScale)
    readonly property int title: Math.round(20 * textScale)
    readonly property int headline: Math.round(26 * textScale)
}
