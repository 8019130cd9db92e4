import QtQuick
import Guide

// Stands in for a category page until its page is written: names the area, the
// category and the language, and leads back to the main menu.
Rectangle {
    id: page
    property var t
    property string area        // "ai" or "phu"
    property int category       // 1 to 6
    property Controller menus
    property string homeOperation

    color: Theme.mist

    MenuHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: page.t.categories[page.category - 1]
        subtitle: page.area === "ai" ? page.t.ai : page.t.phu
        controller: page.menus
        homeOperation: page.homeOperation
        homeLabel: page.t.mainMenu
    }
    Column {
        anchors { left: parent.left; right: parent.right; top: header.bottom; margins: Theme.margin }
        spacing: Theme.gap
        Image {
            width: 72; height: 72
            sourceSize { width: 144; height: 144 }
            source: "qrc:/qt/qml/Guide/images/category" + page.category + ".svg"
        }
        Text {
            width: parent.width
            text: page.t.categories[page.category - 1] + " · "
                  + (page.area === "ai" ? page.t.ai : page.t.phu)
            wrapMode: Text.WordWrap
            color: Theme.ink
            font.pixelSize: Theme.headline
            font.bold: true
        }
        Text {
            width: parent.width
            text: page.t.comingSoon
            wrapMode: Text.WordWrap
            color: Theme.inkSoft
            font.pixelSize: Theme.body
        }
    }

    BackKey { targets: [header.homeControl] }
}
