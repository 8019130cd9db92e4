import QtQuick
import Guide
import Guide.Platform

// The splash screen, held for seven seconds by splashScript.
Rectangle {
    id: splash
    readonly property string title: Lang.en.guideTitle
    color: Theme.forest

    Controller { className: "splashScript" }

    Image {
        anchors.fill: parent
        source: Theme.images + "hero_main.svg"
        sourceSize: Qt.size(720, 1280) // qmllint disable type
        fillMode: Image.PreserveAspectCrop
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.3; color: Theme.shadeClear }
            GradientStop { position: 0.75; color: Theme.splashShade }
        }
    }
    Column {
        // Low on the screen, but never above its top with large text.
        anchors { left: parent.left; right: parent.right; margins: 20 }
        y: Math.max(16, parent.height - 56 - height)
        spacing: 6
        WholeNameText {
            width: parent.width
            plainText: "Aiyerweng & Phu Khao Thong"
            names: ["Phu Khao Thong"]
            color: Theme.onDark
            pixelSize: Theme.headline
            font.bold: true
            Accessible.role: Accessible.Paragraph
            Accessible.name: plainText
        }
        Label {
            width: parent.width
            text: "อัยเยอร์เวง · ภูเขาทอง"
            wrapMode: Text.Wrap
            color: Theme.goldLight
            font.pixelSize: Theme.title
            font.bold: true
        }
        Label {
            width: parent.width
            topPadding: 8
            text: "Betong, Yala · Sukhirin, Narathiwat"
            wrapMode: Text.Wrap
            color: Theme.onDarkSoft
            font.pixelSize: Theme.small
        }
        Row {
            topPadding: 20
            spacing: 10
            Repeater {
                model: 3
                Rectangle {
                    id: dot
                    required property int index
                    width: 10; height: 10; radius: 5
                    color: Theme.goldLight
                    SequentialAnimation on opacity {
                        loops: Animation.Infinite
                        PauseAnimation { duration: dot.index * 200 }
                        NumberAnimation { from: 0.25; to: 1.0; duration: 500 }
                        NumberAnimation { from: 1.0; to: 0.25; duration: 500 }
                    }
                }
            }
        }
    }
}
