import QtQuick
import Guide

// The dark bar at the top of area menus and pages: a home control and two lines of title.
Rectangle {
    id: header
    property alias title: titleText.text
    property alias subtitle: subtitleText.text
    property Controller controller
    property string homeOperation
    property string homeLabel
    readonly property TapControl homeControl: home

    implicitHeight: Math.max(64, texts.implicitHeight + Theme.gap * 2)
    color: Theme.forest

    TapButton {
        id: home
        anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: 8 }
        controller: header.controller
        operation: header.homeOperation
        text: "‹ " + header.homeLabel
        fill: "transparent"
        outline: "#5d8f7f"
        fontSize: Theme.small
        Accessible.name: header.homeLabel
    }
    Column {
        id: texts
        anchors { left: home.right; right: parent.right; verticalCenter: parent.verticalCenter
                  leftMargin: Theme.gap; rightMargin: Theme.margin }
        Text {
            id: titleText
            width: parent.width
            wrapMode: Text.WordWrap
            color: Theme.onDark
            font.pixelSize: Theme.title
            font.bold: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            id: subtitleText
            width: parent.width
            wrapMode: Text.WordWrap
            color: Theme.onDarkSoft
            font.pixelSize: Theme.small
        }
    }
}
