import QtQuick
import Guide

// The splash screen, held for seven seconds by splashScript.
Rectangle {
    id: splash
    color: Theme.forest

    Controller { className: "splashScript" }

    Image {
        anchors.fill: parent
        source: "qrc:/qt/qml/Guide/images/hero_main.svg"
        sourceSize { width: 720; height: 1280 }
        fillMode: Image.PreserveAspectCrop
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.3; color: "#000f3d2e" }
            GradientStop { position: 0.75; color: "#e60f3d2e" }
        }
    }
    Column {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                  margins: 24; bottomMargin: 56 }
        spacing: 6
        Text {
            width: parent.width
            text: "Aiyerweng & Phu Khao Thong"
            wrapMode: Text.WordWrap
            color: Theme.onDark
            font.pixelSize: 30
            font.bold: true
        }
        Text {
            width: parent.width
            text: "อัยเยอร์เวง · ภูเขาทอง"
            color: Theme.goldLight
            font.pixelSize: Theme.title
            font.bold: true
        }
        Text {
            width: parent.width
            topPadding: 8
            text: "Betong, Yala · Sukhirin, Narathiwat"
            wrapMode: Text.WordWrap
            color: Theme.onDarkSoft
            font.pixelSize: Theme.body
        }
        Row {
            topPadding: 20
            spacing: 10
            Repeater {
                model: 3
                Rectangle {
                    required property int index
                    width: 10; height: 10; radius: 5
                    color: Theme.goldLight
                    SequentialAnimation on opacity {
                        loops: Animation.Infinite
                        PauseAnimation { duration: index * 200 }
                        NumberAnimation { from: 0.25; to: 1.0; duration: 500 }
                        NumberAnimation { from: 1.0; to: 0.25; duration: 500 }
                    }
                }
            }
        }
    }
}
