import QtQuick
import Guide
import Guide.Platform

// A main menu: the two areas, the language chooser and the video, in one language,
// with its two controllers; the catalogue tells which of their operations opens which
// menu. A main menu has no scene file: its scene is this, given its language's code
// (app/composed_scenes.cpp).
Rectangle {
    id: menu
    required property string language  // its code: "EN", "My", "Th"
    readonly property LangTable t: Lang.of(menu.language)
    // The window's title, in the menu's language.
    readonly property string title: menu.t.guideTitle
    readonly property Controller buttons: buttonControl
    readonly property Controller languages: languageSetting
    readonly property string aiOperation: Catalogue.areaMenuOperation("ai", menu.t.code)
    readonly property string phuOperation: Catalogue.areaMenuOperation("phu", menu.t.code)

    readonly property alias videoPanel: videoPanel
    readonly property alias languagePanel: languagePanel
    readonly property alias languageButton: languageButton
    readonly property bool wide: width > height
    // Controls a menu adds at the top of the picture, at the end of the line (one or
    // two, such as a search): they stand over the picture, clear of the titles.
    property alias headerControls: headerRow.data

    color: Theme.mist

    // The room the cards and controls take: beside the picture on a wide window, under
    // it upright; a little wider upright on a tablet.
    readonly property real room: (menu.wide ? menu.width * 0.55 : menu.width) - 2 * Theme.margin
    readonly property real columnWidth:
        Math.min(room, menu.wide ? Theme.cardColumn : Math.round(Theme.cardColumn * 1.3))
    // Upright, the picture as a band over the cards: taller on a tall window.
    readonly property real bandHeight:
        Math.max(Math.round(Math.min(menu.width * 0.6, Math.max(300, menu.height * 0.4))),
                 titles.height + 2 * Theme.margin + 24)
    // What the window has left over the cards and controls at their own height, less
    // the margins (one above the cards and two under them). On a tall window (a tablet)
    // the cards take it, up to a picture across each; the rest, or all of it where
    // it would give each card less than that, goes to the upright picture, so that the
    // menu fills the window.
    readonly property real spare: Math.max(0, menu.height - 3 * Theme.margin - cards.naturalHeight
                                              - (menu.wide ? 0 : menu.bandHeight))
    // On a phone held upright the picture is too low for the titles: they stand
    // under it, a size smaller.
    readonly property bool titlesOnPicture: menu.wide || menu.height >= 800
    readonly property real cardGrowth: menu.spare / 2 >= 100
                                       ? Math.min(menu.spare / 2, Math.round(menu.columnWidth * 0.45)) : 0

    Flickable {
        id: scroll
        anchors.fill: parent
        contentHeight: layout.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Item {
            id: layout
            width: parent.width
            // Room under the last controls, off the window's edge.
            height: Math.max(menu.height, cards.y + cards.height + 2 * Theme.margin)

            Image {
                id: hero
                anchors { left: parent.left; top: parent.top }
                width: menu.wide ? parent.width * 0.45 : parent.width
                // Upright on a phone, a quarter of the window at most, so that the
                // areas come first at any text size.
                height: menu.wide ? menu.height
                                  : Math.min(menu.bandHeight + menu.spare - 2 * menu.cardGrowth,
                                             menu.height < 800 ? Math.round(menu.height / 4)
                                                               : menu.height)
                source: Theme.images + "hero_main.svg"
                sourceSize: Qt.size(720, 640) // qmllint disable type
                fillMode: Image.PreserveAspectCrop
            }
            // The shade darkens from clear to full a little above the titles, so that
            // they are drawn on it whatever part of the picture shows behind them.
            Rectangle {
                id: shade
                anchors { left: hero.left; right: hero.right; bottom: hero.bottom }
                visible: menu.titlesOnPicture
                height: titles.height + 2 * Theme.margin + 40
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Theme.shadeClear }
                    GradientStop { position: 40 / shade.height; color: Theme.titleShade }
                    GradientStop { position: 1.0; color: Theme.titleShadeDeep }
                }
            }
            // Where the titles do not fit over the picture, they stand under it.
            Rectangle {
                id: titleGround
                anchors { left: hero.left; right: hero.right; top: hero.bottom }
                visible: !menu.titlesOnPicture
                height: visible ? titles.height + 2 * Theme.margin : 0
                color: Theme.forest
            }
            Column {
                id: titles
                x: hero.x + Theme.margin
                y: menu.titlesOnPicture ? hero.y + hero.height - Theme.margin - height
                                        : titleGround.y + Theme.margin
                width: hero.width - 2 * Theme.margin
                spacing: 4
                WholeNameText {
                    width: parent.width
                    plainText: menu.t.guideTitle
                    names: [menu.t.ai, menu.t.phu]
                    color: Theme.onDark
                    pixelSize: menu.titlesOnPicture ? Theme.headline : Theme.title
                    font.bold: true
                    Accessible.role: Accessible.Heading
                    Accessible.name: plainText
                }
                Label {
                    width: parent.width
                    text: menu.t.tagline
                    wrapMode: Text.Wrap
                    color: Theme.onDarkSoft
                    font.pixelSize: menu.titlesOnPicture ? Theme.body : Theme.small
                }
            }

            Row {
                id: headerRow
                anchors { right: hero.right; top: hero.top; margins: Theme.inset }
                spacing: Theme.inset
            }

            // The cards and controls, centred in their room; beside the picture they
            // stand in the middle of the height where they fit.
            Column {
                id: cards
                readonly property real naturalHeight: tools.height + aiCard.naturalHeight
                                                      + phuCard.naturalHeight
                                                      + menuButtons.height + 3 * Theme.gap
                x: (menu.wide ? hero.width : 0) + Theme.margin
                   + Math.round((menu.room - width) / 2)
                y: menu.wide ? Math.max(Theme.margin, Math.round((menu.height - height) / 2))
                             : hero.height + titleGround.height + Theme.margin
                width: menu.columnWidth
                spacing: Theme.gap

                MenuTools { id: tools; width: parent.width; t: menu.t; cover: menu }
                AreaCard {
                    id: aiCard
                    width: parent.width
                    height: naturalHeight + menu.cardGrowth
                    controller: menu.buttons
                    operation: menu.aiOperation
                    titleSize: Math.min(aiCard.fittedTitle, phuCard.fittedTitle)
                    title: menu.t.ai
                    place: menu.t.aiPlace
                    picture: Theme.images + "hero_ai.svg"
                }
                AreaCard {
                    id: phuCard
                    width: parent.width
                    height: naturalHeight + menu.cardGrowth
                    controller: menu.buttons
                    operation: menu.phuOperation
                    titleSize: Math.min(aiCard.fittedTitle, phuCard.fittedTitle)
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
                        textColor: Theme.accent
                        outline: Theme.accentSoft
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

    // Scrolled on, the menu's title stays in a band over it, with the Emergency control.
    ScrollFold { id: fold; view: scroll }
    HeaderBand {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        visible: fold.folded
        title: menu.t.guideTitle
        trailing: [EmergencyButton { tt: tools.tt; panel: tools.emergencyPanel }]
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
        targets: [videoPanel.leaveFullScreenControl, videoPanel.closeControl, languagePanel.closeControl, tools.searchClose, tools.emergencyClose]
        leaves: true
    }

    Controller {
        id: buttonControl
        className: "ButtonControl"
        fields: ({ video: menu.videoPanel })
    }
    Controller {
        id: languageSetting
        className: "lgSetting"
        fields: ({ panel: menu.languagePanel, btclose: menu.languageButton })
    }
}
