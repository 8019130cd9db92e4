pragma ComponentBehavior: Bound
import QtQuick
import Guide
import Guide.Platform

// The language chooser: a sheet over the main menu with the three languages, the
// menu's own marked as chosen (and checked, for a screen reader). A tap beside the
// sheet closes it, as its close control does.
Scrim {
    id: panel
    title: panel.t.chooseLanguage
    required property LangTable t
    required property Controller languages
    readonly property TapControl closeControl: closeButton

    dismissControl: closeButton

    Rectangle {
        id: sheet
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: Math.min(parent.width, 480)
        height: content.implicitHeight + Theme.margin + 2 * Theme.gap
        radius: Theme.radius * 1.5
        color: Theme.card
        // A tap on the sheet beside its controls does not close it.
        MouseArea { anchors.fill: parent }
        // The sheet's lower corners stand on the window's edge: square them.
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: sheet.radius
            color: Theme.card
        }
        Column {
            id: content
            anchors { left: parent.left; right: parent.right; top: parent.top
                      leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.margin }
            spacing: 8
            Label {
                width: parent.width
                bottomPadding: 4
                text: panel.t.chooseLanguage
                wrapMode: Text.Wrap
                color: Theme.ink
                font.pixelSize: Theme.title
                font.bold: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Repeater {
                // The main menus, each in its own language.
                model: Lang.all
                ButtonBase {
                    id: choice
                    required property LangTable modelData
                    readonly property bool current: choice.modelData.index === panel.t.index
                    width: content.width
                    implicitHeight: Math.max(Theme.touch, name.implicitHeight + Theme.gap)
                    controller: panel.languages
                    operation: Catalogue.languageOperation(choice.modelData.code)
                    focusRadius: Theme.radius
                    Accessible.name: choice.modelData.name
                    Accessible.checkable: true
                    Accessible.checked: choice.current

                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radius
                        color: choice.pressed ? Theme.cardPressed
                                              : choice.current ? Theme.band : Theme.mist
                        border.color: choice.current ? Theme.accentSoft : "transparent"
                        border.width: 2
                    }
                    // A radio mark: a ring, filled for the chosen language.
                    Rectangle {
                        id: mark
                        anchors { left: parent.left; leftMargin: Theme.margin
                                  verticalCenter: parent.verticalCenter }
                        width: Math.round(20 * Theme.textScale); height: width; radius: width / 2
                        color: "transparent"
                        border.color: choice.current ? Theme.accentSoft : Theme.inkSoft
                        border.width: 2
                        Rectangle {
                            anchors.centerIn: parent
                            width: Math.round(mark.width / 2); height: width; radius: width / 2
                            visible: choice.current
                            color: Theme.accentSoft
                        }
                    }
                    Text {
                        id: name
                        anchors { left: mark.right; right: parent.right; leftMargin: Theme.gap
                                  rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
                        text: choice.modelData.name
                        wrapMode: Text.Wrap
                        color: Theme.ink
                        font.pixelSize: Theme.body
                        font.bold: choice.current
                    }
                }
            }
            // The way out, quieter than the choices.
            TapButton {
                id: closeButton
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, Math.max(implicitWidth, 160))
                controller: panel.languages
                operation: "loseLanguage"
                text: panel.t.close
                fill: "transparent"
                textColor: Theme.accentSoft
            }
        }
    }
}
