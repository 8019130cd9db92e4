pragma ComponentBehavior: Bound
import QtQuick
import Guide
import Guide.Platform

// An area menu: its categories first, then the same in the two other languages,
// each with its main menu. The scene names the controllers; which of their
// operations opens which page, the controllers' classes tell.
Rectangle {
    id: menu
    required property LangTable t
    // The window's title, in the menu's language.
    readonly property string title: (menu.area === "ai" ? menu.t.ai : menu.t.phu) + " – "
                                    + menu.t.guideTitle
    required property string area            // "ai" or "phu"
    required property Controller pages       // opens the categories in the menu's language
    // The controller that opens the categories in every language.
    required property Controller everyLanguage
    // The other languages whose categories a controller of their own opens.
    property list<LanguageRoute> ownRoutes
    // The other languages, in the order of their indexes.
    readonly property list<LangTable> otherLanguages: {
        const others = [];
        for (let i = 0; i < Lang.all.length; ++i) {
            if (Lang.all[i].index !== menu.t.index) others.push(Lang.all[i]);
        }
        return others;
    }
    required property Controller mainMenus   // opens the three main menus
    // The main menu of this language.
    readonly property string homeOperation: Catalogue.mainMenuOperation(menu.t.code)

    // Tiles of at least 150 px at standard text size; larger text, fewer columns.
    // Upright, two columns of three rows fill a tall screen better than three of two.
    readonly property int columns: {
        const fit = Math.max(1, Math.min(3, Math.floor(width / (150 * Theme.textScale))));
        return height > width ? Math.min(fit, 2) : fit;
    }
    readonly property int rows: Math.ceil(Catalogue.categoryCount / menu.columns)
    // The tiles and the other languages take the width less the margins, up to a
    // grid's widest; on a wider window they stand centred.
    readonly property real contentWidth: Math.min(width - 2 * Theme.margin, Theme.gridWidth)
    readonly property real contentX: Math.round((width - contentWidth) / 2)
    // The area's picture: a band, taller on a tall window (a tablet held upright), lower
    // with larger text, so that the categories come first.
    // On a low wide window (a phone turned sideways) it is left out, so that the
    // categories start in the first half of the window.
    readonly property bool showsHero: !(width > height && height < 480)
    readonly property real heroHeight: !showsHero ? 0
        : Math.round(Math.min(width * 0.42, Math.max(200, height * 0.25), height * 0.3)
                     / Math.max(1, Theme.textScale))

    // The most text height any tile needs, given to all of them so that they line up.
    readonly property real tileTextRoom: {
        var most = 0;
        for (var i = 0; i < tiles.count; ++i) {
            var tile = tiles.itemAt(i) as CategoryTile;
            if (tile) most = Math.max(most, tile.textNeed);
        }
        return most;
    }
    readonly property real tileWidth: (menu.contentWidth - (menu.columns - 1) * Theme.gap) / menu.columns
    // On a large window the tiles grow to fill the first screen under the picture, up
    // to a little less than square; on a phone they keep the height their texts need.
    readonly property real tileHeight: {
        const tile = tiles.count > 0 ? tiles.itemAt(0) as CategoryTile : null;
        const natural = tile ? tile.naturalHeight : 0;
        const room = (scroll.height - menu.heroHeight - tools.height - 3 * Theme.gap
                      - Theme.margin - (menu.rows - 1) * Theme.gap) / menu.rows;
        return Math.round(Math.max(natural, Math.min(room, menu.tileWidth * 0.8)));
    }

    color: Theme.mist

    // Scrolling the menu on folds its header into one band; scrolling back brings it back.
    ScrollFold {
        id: fold
        view: scroll
        // The menu's room past its end is made before the header folds, so that the
        // menu, growing as it folds, moves nothing.
        onFoldedChanged: {
            // The header's whole height: the menu grows by it while the band is laid out.
            scroll.bottomMargin = folded ? header.implicitHeight : 0;
            menu.headerFolded = folded;
        }
    }
    property bool headerFolded: false
    MenuHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        visible: !menu.headerFolded
        // As the fold stands, though the menu is not yet shown.
        height: menu.headerFolded ? 0 : implicitHeight
        title: menu.area === "ai" ? menu.t.ai : menu.t.phu
        subtitle: menu.area === "ai" ? menu.t.aiPlace : menu.t.phuPlace
        controller: menu.mainMenus
        homeOperation: menu.homeOperation
        homeLabel: menu.t.mainMenu
    }

    HeaderBand {
        id: band
        anchors { left: parent.left; right: parent.right; top: parent.top }
        visible: menu.headerFolded
        height: menu.headerFolded ? implicitHeight : 0
        title: header.title
        leading: [
            TapButton {
                id: bandHome
                controller: menu.mainMenus
                operation: menu.homeOperation
                text: "‹"
                fill: "transparent"
                outline: Theme.onDarkOutline
                fontSize: band.controlFont
                Accessible.name: menu.t.mainMenu
            }
        ]
        trailing: [EmergencyButton { tt: tools.tt; panel: tools.emergencyPanel }]
    }

    Flickable {
        id: scroll
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                  top: menu.headerFolded ? band.bottom : header.bottom }
        // Room under the last controls, off the window's edge.
        contentHeight: body.height + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: body
            width: parent.width
            spacing: Theme.gap

            Image {
                width: parent.width
                height: menu.heroHeight
                visible: menu.showsHero
                source: Theme.images + "hero_" + menu.area + ".svg"
                sourceSize: Qt.size(720, 400) // qmllint disable type
                fillMode: Image.PreserveAspectCrop
                // A band that shows most of the picture's height shows its ground whole,
                // so that what stands on it is not cut at the band's lower edge; a low
                // band (a wide window) shows its middle, above them.
                verticalAlignment: height >= 0.6 * width * 400 / 720 ? Image.AlignBottom
                                                                     : Image.AlignVCenter
            }
            MenuTools { id: tools; x: menu.contentX; width: menu.contentWidth; t: menu.t; cover: menu
                        area: menu.area }
            Grid {
                id: grid
                x: menu.contentX
                width: menu.contentWidth
                columns: menu.columns
                spacing: Theme.gap
                Repeater {
                    id: tiles
                    model: Catalogue.categoryCount
                    CategoryTile {
                        required property int index
                        textRoom: menu.tileTextRoom
                        width: menu.tileWidth
                        height: menu.tileHeight
                        category: index + 1
                        area: menu.area
                        t: menu.t
                        pages: menu.pages
                    }
                }
            }
            // The same places in the two other languages, under the categories and
            // quieter than them: that language's main menu and its six categories.
            Repeater {
                model: menu.otherLanguages
                Column {
                    id: other
                    required property LangTable modelData
                    readonly property int language: other.modelData.index
                    readonly property Controller controller: menu.controllerFor(other.modelData)
                    x: menu.contentX
                    width: menu.contentWidth
                    topPadding: 8
                    spacing: 8
                    Label {
                        width: parent.width
                        text: menu.t.alsoInNames[other.language]
                        wrapMode: Text.Wrap
                        color: Theme.inkSoft
                        font.pixelSize: Theme.small
                        font.bold: true
                    }
                    Flow {
                        id: links
                        width: parent.width
                        spacing: 8
                        TapButton {
                            width: Math.min(implicitWidth, links.width)
                            controller: menu.mainMenus
                            operation: Catalogue.mainMenuOperation(other.modelData.code)
                            text: menu.t.mainMenu
                            fill: "transparent"
                            outline: Theme.cardBorder
                            textColor: Theme.accentSoft
                            fontSize: Theme.small
                            Accessible.name: menu.t.mainMenuInNames[other.language]
                        }
                        Repeater {
                            model: Catalogue.categoryCount
                            TapButton {
                                required property int index
                                width: Math.min(implicitWidth, links.width)
                                controller: other.controller
                                operation: Catalogue.categoryOperation(
                                               other.controller.className, menu.area,
                                               other.modelData.code, index + 1)
                                text: menu.t.categories[index]
                                fill: "transparent"
                                outline: Theme.cardBorder
                                textColor: Theme.accentSoft
                                fontSize: Theme.small
                                Accessible.name: menu.t.alsoInNames[other.language] + ": "
                                                 + menu.t.categories[index]
                            }
                        }
                    }
                }
            }
        }
    }

    function controllerFor(language: LangTable): Controller {
        for (let i = 0; i < menu.ownRoutes.length; ++i) {
            const route = menu.ownRoutes[i];
            if (route.language.index === language.index) return route.controller;
        }
        return menu.everyLanguage;
    }

    BackKey { targets: [tools.searchClose, tools.emergencyClose, header.homeControl, bandHome] }
}
