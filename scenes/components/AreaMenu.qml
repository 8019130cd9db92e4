pragma ComponentBehavior: Bound
import QtQuick
import Guide
import Guide.Platform

// An area menu: its six categories, each also in the two other languages, and
// the way to the main menus. The scene names the controllers; which of their
// operations opens which page, the controllers' classes tell.
Rectangle {
    id: menu
    required property LangTable t     // Lang.en, Lang.my or Lang.th
    // The window's title, in the menu's language.
    readonly property string title: (menu.area === "ai" ? menu.t.ai : menu.t.phu) + " – "
                                    + menu.t.guideTitle
    required property string area            // "ai" or "phu"
    required property Controller pages       // opens the categories in the menu's language
    // The two other languages, each with the controller that opens its pages.
    required property list<LanguageRoute> alternatives
    required property Controller mainMenus   // opens the three main menus
    required property string homeOperation   // the main menu of this language
    // The three main menus, each in its own language.
    readonly property list<LanguageRoute> mainMenuChoices: [
        LanguageRoute { language: Lang.en; operation: "gotoMainEN" },
        LanguageRoute { language: Lang.my; operation: "gotoMainMY" },
        LanguageRoute { language: Lang.th; operation: "gotoMainTH" }
    ]

    // Tiles of at least 150 px at standard text size; larger text, fewer columns.
    readonly property int columns: Math.max(1, Math.min(3, Math.floor(width / (150 * Theme.textScale))))
    // The tiles, the label and the main menus take the width less the margins, up to
    // a grid's widest; on a wider window they stand centred.
    readonly property real contentWidth: Math.min(width - 2 * Theme.margin, Theme.gridWidth)
    readonly property real contentX: Math.round((width - contentWidth) / 2)

    // The most text height any tile needs, given to all of them so that they line up.
    readonly property real tileTextRoom: {
        var most = 0;
        for (var i = 0; i < tiles.count; ++i) {
            var tile = tiles.itemAt(i) as CategoryTile;
            if (tile) most = Math.max(most, tile.textNeed);
        }
        return most;
    }

    color: Theme.mist

    MenuHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: menu.area === "ai" ? menu.t.ai : menu.t.phu
        subtitle: menu.area === "ai" ? menu.t.aiPlace : menu.t.phuPlace
        controller: menu.mainMenus
        homeOperation: menu.homeOperation
        homeLabel: menu.t.mainMenu
    }

    Flickable {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        contentHeight: body.height + Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: body
            width: parent.width
            spacing: Theme.gap

            Image {
                width: parent.width
                // A band, taller on a tall window (a tablet held upright).
                height: Math.round(Math.min(width * 0.42, Math.max(200, menu.height * 0.25),
                                            menu.height * 0.3))
                source: Theme.images + "hero_" + menu.area + ".svg"
                sourceSize: Qt.size(720, 400) // qmllint disable type
                fillMode: Image.PreserveAspectCrop
            }
            MenuTools { id: tools; x: menu.contentX; width: menu.contentWidth; t: menu.t; cover: menu }
            Grid {
                id: grid
                x: menu.contentX
                width: menu.contentWidth
                columns: menu.columns
                spacing: Theme.gap
                Repeater {
                    id: tiles
                    model: 6
                    CategoryTile {
                        required property int index
                        textRoom: menu.tileTextRoom
                        width: (grid.width - (menu.columns - 1) * grid.spacing) / menu.columns
                        category: index + 1
                        area: menu.area
                        t: menu.t
                        controller: menu.pages
                        alternatives: [menu.alternatives[0], menu.alternatives[1]]
                    }
                }
            }
            Label {
                x: menu.contentX
                width: menu.contentWidth
                text: menu.t.mainMenuIn
                color: Theme.inkSoft
                font.pixelSize: Theme.small
                font.bold: true
                topPadding: 8
            }
            ButtonGrid {
                id: mainRow
                x: menu.contentX
                width: menu.contentWidth
                spacing: 8
                Repeater {
                    model: menu.mainMenuChoices
                    TapButton {
                        required property LanguageRoute modelData
                        width: mainRow.buttonWidth
                        controller: menu.mainMenus
                        operation: modelData.operation
                        text: modelData.language.name
                        fill: Theme.forest
                        fontSize: Theme.small
                        Accessible.name: menu.t.mainMenuInNames[modelData.language.index]
                    }
                }
            }
        }
    }

    BackKey { targets: [tools.searchClose, tools.emergencyClose, header.homeControl] }
}
