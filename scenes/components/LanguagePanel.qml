pragma ComponentBehavior: Bound
import QtQuick
import Guide
import Guide.Platform

// The language chooser: a sheet over the main menu with the three languages.
Scrim {
    id: panel
    title: panel.t.chooseLanguage
    required property LangTable t     // Lang.en, Lang.my or Lang.th
    required property Controller languages
    readonly property TapControl closeControl: closeButton
    // The three main menus, each in its own language.
    readonly property list<LanguageRoute> choices: [
        LanguageRoute { language: Lang.en; operation: "En" },
        LanguageRoute { language: Lang.my; operation: "My" },
        LanguageRoute { language: Lang.th; operation: "Th" }
    ]

    Rectangle {
        id: sheet
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: Math.min(parent.width, 480)
        height: content.implicitHeight + 2 * Theme.margin
        radius: Theme.radius * 1.5
        color: Theme.card
        Column {
            id: content
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.gap
            Label {
                width: parent.width
                text: panel.t.chooseLanguage
                wrapMode: Text.Wrap
                color: Theme.ink
                font.pixelSize: Theme.title
                font.bold: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Repeater {
                model: panel.choices
                TapButton {
                    required property LanguageRoute modelData
                    width: content.width
                    controller: panel.languages
                    operation: modelData.operation
                    text: modelData.language.name
                    fill: Theme.mist
                    textColor: Theme.ink
                }
            }
            TapButton {
                id: closeButton
                width: content.width
                controller: panel.languages
                operation: "loseLanguage"
                text: panel.t.close
                fill: Theme.forest
            }
        }
    }
}
