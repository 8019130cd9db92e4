import QtQuick
import Guide
import Guide.Platform

// A main menu: the two areas, the language chooser and the video, in one language.
// The scene declares the two controllers and which area operations to bind.
Rectangle {
    id: menu
    required property LangTable t     // Lang.en, Lang.my or Lang.th
    // The window's title, in the menu's language.
    readonly property string title: menu.t.guideTitle
    required property Controller buttons
    required property Controller languages
    required property string aiOperation
    required property string phuOperation

    readonly property alias videoPanel: videoPanel
    readonly property alias languagePanel: languagePanel
    readonly property alias languageButton: languageButton
    readonly property bool wide: width > height

    color: Theme.mist

    Flickable {
        anchors.fill: parent
        contentHeight: layout.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Item {
            id: layout
            width: parent.width
            height: menu.wide ? Math.max(menu.height, cards.y + cards.height + Theme.margin)
                              : cards.y + cards.height + Theme.margin

            Image {
                id: hero
                anchors { left: parent.left; top: parent.top }
                width: menu.wide ? parent.width * 0.45 : parent.width
                // Upright, a band over the cards: taller on a tall window (a tablet).
                height: menu.wide ? menu.height
                                  : Math.max(Math.round(Math.min(parent.width * 0.6,
                                                                 Math.max(300, menu.height * 0.4))),
                                             titles.height + 2 * Theme.margin + 24)
                source: Theme.images + "hero_main.svg"
                sourceSize: Qt.size(720, 640) // qmllint disable type
                fillMode: Image.PreserveAspectCrop
            }
            Rectangle {
                anchors { left: hero.left; right: hero.right; bottom: hero.bottom }
                height: titles.height + 2 * Theme.margin
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Theme.shadeClear }
                    GradientStop { position: 0.35; color: Theme.titleShade }
                    GradientStop { position: 1.0; color: Theme.titleShadeDeep }
                }
            }
            Column {
                id: titles
                anchors { left: hero.left; right: hero.right; bottom: hero.bottom
                          margins: Theme.margin }
                spacing: 4
                Label {
                    width: parent.width
                    text: menu.t.guideTitle
                    wrapMode: Text.Wrap
                    color: Theme.onDark
                    font.pixelSize: Theme.headline
                    font.bold: true
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Label {
                    width: parent.width
                    text: menu.t.tagline
                    wrapMode: Text.Wrap
                    color: Theme.onDarkSoft
                    font.pixelSize: Theme.body
                }
            }

            // The cards and controls take the room beside or under the picture less the
            // margins, up to a column's widest, centred in it; beside the picture they
            // stand in the middle of the height where they fit.
            Column {
                id: cards
                readonly property real room: (menu.wide ? parent.width - hero.width : parent.width)
                                             - 2 * Theme.margin
                x: (menu.wide ? hero.width : 0) + Theme.margin
                   + Math.round((room - width) / 2)
                y: menu.wide ? Math.max(Theme.margin, Math.round((menu.height - height) / 2))
                             : hero.height + Theme.margin
                width: Math.min(room, Theme.cardColumn)
                spacing: Theme.gap

                MenuTools { id: tools; width: parent.width; t: menu.t; cover: menu }
                AreaCard {
                    width: parent.width
                    controller: menu.buttons
                    operation: menu.aiOperation
                    title: menu.t.ai
                    place: menu.t.aiPlace
                    picture: Theme.images + "hero_ai.svg"
                }
                AreaCard {
                    width: parent.width
                    controller: menu.buttons
                    operation: menu.phuOperation
                    title: menu.t.phu
                    place: menu.t.phuPlace
                    picture: Theme.images + "hero_phu.svg"
                }
                ButtonGrid {
                    id: menuButtons
                    width: parent.width
                    spacing: Theme.gap
                    TapButton {
                        id: languageButton
                        width: menuButtons.buttonWidth
                        controller: menu.languages
                        operation: "openLanguage"
                        text: menu.t.language
                        fill: Theme.card
                        textColor: Theme.forest
                        outline: Theme.forestLight
                    }
                    TapButton {
                        width: menuButtons.buttonWidth
                        controller: menu.buttons
                        operation: "OpenVDO"
                        text: menu.t.video
                        fill: Theme.forest
                    }
                }
            }
        }
    }

    VideoPanel {
        id: videoPanel
        visible: false
        t: menu.t
        buttons: menu.buttons
    }
    LanguagePanel {
        id: languagePanel
        visible: false
        t: menu.t
        languages: menu.languages
    }

    // Back closes an open panel; otherwise it leaves the app.
    BackKey {
        targets: [videoPanel.closeControl, languagePanel.closeControl, tools.searchClose, tools.emergencyClose]
        leaves: true
    }
}
