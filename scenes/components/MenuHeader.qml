import QtQuick
import Guide
import Guide.Platform

// The dark bar at the top of area menus and pages: a home control and two lines of title.
Rectangle {
    id: header
    property alias title: titleText.text
    property alias subtitle: subtitleText.text
    required property Controller controller
    required property string homeOperation
    required property string homeLabel
    readonly property TapControl homeControl: home

    // With large text on a narrow screen the titles go under the home control.
    readonly property bool stacked: width - home.implicitWidth - Theme.gap - 24 < 200 * Theme.textScale

    implicitHeight: stacked ? home.height + texts.implicitHeight + Theme.gap * 2 + Theme.inset
                            : Math.max(64, texts.implicitHeight + Theme.gap * 2)
    color: Theme.forest

    TapButton {
        id: home
        x: Theme.inset
        y: header.stacked ? Theme.inset : (header.height - height) / 2
        controller: header.controller
        operation: header.homeOperation
        text: "‹ " + header.homeLabel
        fill: "transparent"
        outline: Theme.onDarkOutline
        fontSize: Theme.small
        Accessible.name: header.homeLabel
    }
    Column {
        id: texts
        x: header.stacked ? Theme.margin : home.x + home.width + Theme.gap
        y: header.stacked ? home.y + home.height + Theme.gap / 2 : (header.height - height) / 2
        width: header.width - x - Theme.margin
        Label {
            id: titleText
            width: parent.width
            wrapMode: Text.Wrap
            color: Theme.onDark
            font.pixelSize: Theme.title
            font.bold: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Label {
            id: subtitleText
            width: parent.width
            wrapMode: Text.Wrap
            color: Theme.onDarkSoft
            font.pixelSize: Theme.small
        }
    }
}
