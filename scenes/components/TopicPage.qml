pragma ComponentBehavior: Bound
import QtQuick
import Guide
import Guide.Platform

// A category page: the topic list with the gallery, a place per topic holding its
// text slots and, while it is open, its panel, the return control, a full-screen
// viewer per picture, and the ways back to the menus. A page's scene file gives only
// its class: its topics (operation, caption, text slots, place), gallery, language,
// area, category, scene and returns come from the page's table and the catalogue
// (PageFacts). This component hands the controller its elements; the controller does
// everything else.
Rectangle {
    id: page
    required property string className
    // The page's language table.
    readonly property LangTable t: Lang.of(facts.language)

    readonly property string area: facts.area                       // "ai" or "phu"
    readonly property int category: facts.category                  // from 1
    // This page's scene: its return control reopens it.
    readonly property string sceneName: facts.sceneName
    readonly property int pictureCount: facts.pictureCount
    readonly property string areaName: area === "ai" ? t.ai : t.phu
    readonly property string categoryName: t.categories[category - 1]
    // The window's title, in the page's language.
    readonly property string title: page.categoryName + " – " + page.areaName + " – "
                                    + page.t.guideTitle
    // In landscape the title shares the row of the two returns.
    readonly property bool wide: width > height
    // The topic list takes the width less the margins, up to a grid's widest, centred
    // on a wider window; its cards stand in as many columns of a topic card's width
    // or more as fit, three at most, and in columns they share the height the tallest
    // needs, so that a row lines up.
    readonly property real listWidth: Theme.topicListWidth(width)
    readonly property real listX: Math.round((width - listWidth) / 2)
    readonly property int listColumns:
        Math.max(1, Math.min(3, Math.floor((listWidth + Theme.gap) / (Theme.topicCard + Theme.gap))))
    // An open topic reads at a measure of its own, centred.
    readonly property bool topicOpen: backToList.visible
    // From 900 px wide an open topic stands beside the topic list, which keeps its place
    // and marks the open topic, where the rest still holds the topic at its measure; the
    // topic is centred in the rest.
    readonly property real sideWidth:
        Math.round(Math.min(Math.max(300 * Theme.textScale, width * 0.3), width * 0.4))
    readonly property bool besideList:
        width >= 900 && width - sideWidth >= Theme.measure + 2 * Theme.margin
    readonly property real sideRoom: besideList && topicOpen ? sideWidth : 0
    readonly property real topicWidth: Math.min(width - sideRoom - 2 * Theme.margin, Theme.measure)
    // On a window wider than high, where the rest holds a column of 200 px or more beside
    // the topic's measure, the text stands at the start of the rest and its picture beside
    // it takes the room left; else the topic is centred in the rest.
    readonly property bool pictureBeside: page.wide
        && width - sideRoom - 2 * Theme.margin - Theme.measure - Theme.gap >= 200 * Theme.textScale
    readonly property real topicX: sideRoom + (pictureBeside ? Theme.margin
                                                             : Math.round((width - sideRoom - topicWidth) / 2))
    // The column the header lines up with: the list's, or the open topic's.
    readonly property real columnX: topicOpen ? topicX : listX
    readonly property real columnWidth: topicOpen ? topicWidth : listWidth
    // A gallery card's width.
    readonly property real thumbWidth: Theme.galleryCardWidth(listWidth)
    // The open topic's panel; null with the list shown.
    readonly property TopicPanel openPanel: {
        for (let i = 0; i < panels.count; ++i) {
            const place = panels.itemAt(i) as TopicPlace;
            if (place !== null && place.panel !== null) return place.panel;
        }
        return null;
    }
    // How far its text is scrolled, and the height it scrolls in.
    readonly property real topicScroll: openPanel ? openPanel.view.contentY : 0
    readonly property real topicView: openPanel ? openPanel.view.height : 0
    // Scrolling the topic list or the open topic's text on folds the header into one
    // band, leaving its return; scrolling back brings it back.
    // The list keeps its fold while a topic is open, as it keeps its place.
    readonly property bool chromeFolded: page.topicOpen ? topicFold.folded : listFold.folded
    // The fold as the header shows it: the list's room past its end is made first, so
    // that the list, growing as the header folds, moves no card.
    property bool headerFolded: false
    property real listRoom: 0
    onChromeFoldedChanged: {
        // The header's whole height: the list grows by it while the band is laid out.
        page.listRoom = listFold.folded ? header.fullHeight : 0;
        page.headerFolded = page.chromeFolded;
    }
    // Set as a topic read to its end opens the next, which then starts to read.
    property bool readingOn: false
    onOpenPanelChanged: {
        if (!page.readingOn || page.openPanel === null) return;
        page.readingOn = false;
        Qt.callLater(() => {
            if (page.openPanel !== null && page.openPanel.listenBar !== null)
                page.openPanel.listenBar.control.activate();
        });
    }
    ScrollFold { id: listFold; view: topicList }
    ScrollFold { id: topicFold; view: page.openPanel ? page.openPanel.view : null }
    readonly property ToolTable tt: page.t.tools
    readonly property real naturalCardHeight: {
        var most = 0;
        for (var i = 0; i < topicCards.count; ++i) {
            var card = topicCards.itemAt(i) as ButtonBase;
            if (card) most = Math.max(most, card.implicitHeight);
        }
        return most;
    }
    // On a tablet, where the list leaves room under its cards, the cards grow to fill
    // the window: with room for a large picture, their pictures across their tops and
    // their titles under them (the titles take the room the longest needs, so that a row
    // lines up); else up to twice as high, their pictures beside the titles growing with
    // them.
    readonly property bool roomyCards: Math.min(width, height) >= 600
    readonly property real cardHeight: page.tallCards ? page.tallCardHeight
        : page.roomyCards ? Math.max(page.naturalCardHeight,
                                     Math.min(page.fillCardHeight, 2 * page.naturalCardHeight))
        : page.naturalCardHeight
    readonly property real fillCardHeight: Math.floor(
        (topicList.height - topicGrid.y - 2 * Theme.margin - (page.listRows - 1) * Theme.gap)
        / Math.max(1, page.listRows))
    readonly property int listRows: Math.ceil(topicCards.count / page.listColumns)
    // Where they stand under pictures, the titles' most height; whether they do is told by
    // a line's room.
    readonly property real tallCaption: {
        var most = 0;
        for (var i = 0; i < topicCards.count; ++i) {
            var card = topicCards.itemAt(i) as TopicCard;
            if (card) most = Math.max(most, card.tallCaption);
        }
        return most;
    }
    FontMetrics { id: cardTitleMetrics; font.bold: true; font.pixelSize: Theme.cardTitle }
    // A card's height where they fill the room, its picture at most as high as it is wide.
    readonly property real tallCardHeight: Math.min(
        page.fillCardHeight,
        Math.round((page.listWidth - (page.listColumns - 1) * Theme.gap) / page.listColumns)
        + page.tallCaption + Theme.gap + 2 * Theme.inset)
    readonly property bool tallCards: page.roomyCards
        && page.fillCardHeight - cardTitleMetrics.height - Theme.gap - 2 * Theme.inset
           >= Math.round(120 * Theme.textScale)
    // The width of the cards' grown pictures, the same for all: the least room any leaves.
    readonly property real grownPictureWidth: {
        var least = Infinity;
        for (var i = 0; i < topicCards.count; ++i) {
            var card = topicCards.itemAt(i) as TopicCard;
            if (card) least = Math.min(least, card.pictureRoom);
        }
        return Math.max(72, Math.floor(least));
    }

    color: Theme.mist

    PageFacts {
        id: facts
        className: page.className
    }

    Controller {
        id: pageController
        className: page.className
        fields: page.elements(panels.count, viewers.count)
    }

    // The controller's fields: the panels, the topic list, the return control, the
    // pictures and every text slot by its name.
    function elements(panelCount: int, pictureCount: int): var {
        var map = { buttons: topicList, bt: backToList, panel: [], image: [] };
        for (var p = 0; p < panelCount; ++p) {
            var place = panels.itemAt(p) as TopicPlace;
            map.panel.push(place);
            var slots = place.topic.slotNames;
            for (var k = 0; k < slots.length; ++k)
                map[slots[k]] = place.slotText(k);
        }
        for (var j = 0; j < pictureCount; ++j)
            map.image.push(viewers.itemAt(j));
        return map;
    }
    // The gallery's picture `index`; null where the scene gives none.
    function pictureAt(index: int): Picture {
        return index < facts.pictures.length ? facts.pictures[index] : null;
    }
    // The gallery picture that the topic `operation` shows on its card and panel.
    function pictureOf(operation: string): Picture {
        for (var i = 0; i < facts.pictures.length; ++i) {
            if (facts.pictures[i].topic === operation) return facts.pictures[i];
        }
        return null;
    }
    function closeControls(pictureCount) {
        var list = [];
        for (var j = 0; j < pictureCount; ++j)
            list[j] = (viewers.itemAt(j) as PictureViewer).closeControl;
        return list;
    }

    BackKey {
        targets: page.closeControls(viewers.count)
                     .concat([emergencyPanel.closeControl,
                              page.openPanel !== null ? page.openPanel.noteClose : null,
                              backToList, areaReturn, bandReturn])
    }

    Rectangle {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        // With a topic open, the title alone: the band below holds its one return, and
        // the ways to the menus follow the topic's text.
        readonly property real fullHeight:
            page.topicOpen ? heading.implicitHeight + 2 * Theme.inset
            : titleInRow ? returns.height + 2 * Theme.inset
            : returns.y + returns.height + Theme.gap + heading.implicitHeight + Theme.gap
        // In landscape the title stands between the returns where it fits whole.
        readonly property bool titleInRow:
            page.wide && !page.topicOpen && !returns.twoRows
            && spacer.width - 2 * Theme.inset >= headingWords.whole
        visible: !page.headerFolded
        // As the fold stands, though the page is not yet shown.
        height: page.headerFolded ? 0 : fullHeight
        color: Theme.forest

        Flow {
            id: returns
            x: page.columnX
            y: Theme.inset
            width: page.columnWidth
            visible: !page.topicOpen
            spacing: Theme.inset
            // On one row where the returns and the Emergency control fit, the way to
            // the area at its start and the main menu's at its end.
            readonly property real rowWidth:
                areaReturn.width + home.width + pageEmergency.width + 2 * Theme.inset
            readonly property bool twoRows: rowWidth > width
            TapButton {
                id: areaReturn
                width: Math.min(implicitWidth, returns.width)
                controller: pageController
                operation: facts.areaMenuOperation
                text: "‹ " + page.areaName
                fill: "transparent"
                outline: Theme.onDarkOutline
                fontSize: Theme.small
                Accessible.name: page.t.backTo.arg(page.areaName)
            }
            Item {
                id: spacer
                width: returns.twoRows ? 0 : returns.width - returns.rowWidth - Theme.inset
                height: 1
            }
            EmergencyButton { id: pageEmergency; tt: page.tt; panel: emergencyPanel }
            TapButton {
                id: home
                width: Math.min(implicitWidth, returns.width)
                controller: pageController
                operation: facts.mainMenuOperation
                text: page.t.mainMenu
                fill: Theme.forestLight
                fontSize: Theme.small
            }
        }
        Label {
            id: heading
            x: header.titleInRow ? returns.x + spacer.x + Theme.inset : page.columnX
            y: page.topicOpen || header.titleInRow ? (header.height - height) / 2
                                                   : returns.y + returns.height + Theme.gap
            width: header.titleInRow ? spacer.width - 2 * Theme.inset
                                     : page.columnWidth
            text: page.categoryName
            wrapMode: Text.Wrap
            color: Theme.onDark
            // A word wider than the line sets the heading smaller, rather than broken.
            font.pixelSize: Math.max(Math.round(0.6 * headingSize),
                                     Math.min(headingSize, Math.floor(0.95 * headingSize * width
                                                                      / Math.max(1, headingWords.widest))))
            readonly property int headingSize: page.topicOpen ? Theme.title : Theme.headline
            FontMetrics { id: headingMetrics; font.bold: true; font.pixelSize: heading.headingSize }
            QtObject {
                id: headingWords
                // The whole title on one line at full size, by the metrics rather than the
                // heading's own width, which its size follows.
                readonly property real whole: Math.ceil(headingMetrics.advanceWidth(page.categoryName))
                readonly property real widest:
                    WordWidths.widest(page.categoryName, heading.headingSize, true)
            }
            font.bold: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    // On a page a search result opened: back to the results, as the back key goes.
    ReturnToOrigin { id: toResults }
    // The header folded, over the topic list: the title between its return and the
    // Emergency control.
    HeaderBand {
        id: band
        anchors { left: parent.left; right: parent.right; top: parent.top }
        readonly property bool shown: page.headerFolded && !page.topicOpen
        visible: shown
        height: shown ? implicitHeight : 0
        title: page.categoryName
        leading: [
            TapButton {
                id: bandReturn
                controller: pageController
                operation: areaReturn.operation
                text: "‹"
                fill: "transparent"
                outline: Theme.onDarkOutline
                fontSize: band.controlFont
                Accessible.name: page.t.backTo.arg(page.areaName)
            }
        ]
        trailing: [EmergencyButton { tt: page.tt; panel: emergencyPanel }]
    }

    // The open topic's band: its return to the list, and the Emergency control.
    Rectangle {
        anchors.fill: backToList
        visible: backToList.visible
        color: Theme.band
    }
    EmergencyButton {
        id: topicEmergency
        anchors { right: parent.right; rightMargin: Theme.inset; verticalCenter: backToList.verticalCenter }
        visible: backToList.visible
        tt: page.tt
        panel: emergencyPanel
    }
    LinkButton {
        id: backToList
        // Shown by the page's controller while a topic is open; a page opens on its list,
        // and is laid out that way from the start.
        visible: false
        anchors { left: parent.left; right: topicEmergency.left; rightMargin: Theme.inset
                  top: band.shown ? band.bottom : header.bottom }
        height: visible ? Theme.touch + 8 : 0
        scene: page.sceneName
        instead: toResults.available ? toResults : null
        text: "‹  " + (toResults.available ? page.t.results : page.t.allTopics)
        // In line with the open topic's column.
        inset: page.topicX
        Accessible.name: toResults.available ? page.t.results : page.t.allTopics
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: backToList.bottom; bottom: parent.bottom }

        Flickable {
            id: topicList
            anchors.fill: parent
            // Room below the last card, clear of the window's edge.
            contentHeight: listColumn.height + 2 * Theme.margin
            // Folded, the room the header gave up; under an open topic, the page's
            // height, so that the list keeps its place however the page lays out.
            bottomMargin: page.topicOpen ? page.height : page.listRoom
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: listColumn
                width: parent.width
                spacing: Theme.gap
                topPadding: Theme.margin

                Label {
                    x: page.listX
                    text: page.t.pictures
                    color: Theme.inkSoft
                    font.pixelSize: Theme.small
                    font.bold: true
                    Accessible.role: Accessible.Heading
                }
                // The gallery, in the list's column; it swipes within it.
                Flickable {
                    x: page.listX
                    width: page.listWidth
                    height: thumbs.height
                    contentWidth: thumbs.width
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    Row {
                        id: thumbs
                        spacing: Theme.gap
                        Accessible.role: Accessible.List
                        Accessible.name: page.t.pictures
                        Repeater {
                            id: thumbCards
                            model: page.pictureCount
                            ButtonBase {
                                id: thumbCard
                                required property int index
                                readonly property Picture picture: page.pictureAt(index)
                                width: page.thumbWidth
                                height: thumb.height + 10 + Math.ceil(Theme.small * 1.4) * 2 + 10
                                controller: pageController
                                operation: "image" + (index + 1)
                                Accessible.name: page.t.picture + ": "
                                                 + (picture ? picture.caption : "")
                                Accessible.description: page.t.positionOf.arg(index + 1)
                                                            .arg(page.pictureCount)
                                Rectangle {
                                    anchors.fill: parent
                                    radius: Theme.radius
                                    color: Theme.card
                                    border.color: Theme.cardBorder
                                }
                                Image {
                                    id: thumb
                                    x: 6; y: 6
                                    width: parent.width - 12
                                    height: Math.round(width * 0.68)
                                    source: thumbCard.picture
                                            ? Theme.galleryThumbnail(thumbCard.picture.source,
                                                                     page.listWidth)
                                            : ""
                                    fillMode: Image.PreserveAspectCrop
                                }
                                Text {
                                    anchors { left: parent.left; right: parent.right; top: thumb.bottom
                                              margins: 8; topMargin: 4 }
                                    text: thumbCard.picture ? thumbCard.picture.caption : ""
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    color: Theme.ink
                                    font.pixelSize: Theme.small
                                }
                            }
                        }
                    }
                }
                Label {
                    x: page.listX
                    topPadding: 4
                    text: page.t.topics
                    color: Theme.inkSoft
                    font.pixelSize: Theme.small
                    font.bold: true
                    Accessible.role: Accessible.Heading
                }
                Grid {
                    id: topicGrid
                    x: page.listX
                    width: page.listWidth
                    columns: page.listColumns
                    spacing: Theme.gap
                    Accessible.role: Accessible.List
                    Accessible.name: page.t.topics
                    Repeater {
                        id: topicCards
                        model: facts.topics
                        TopicCard {
                            id: topicCard
                            required property TopicEntry modelData
                            required property int index
                            readonly property Picture picture: page.pictureOf(modelData.operation)
                            width: (topicGrid.width - (topicGrid.columns - 1) * topicGrid.spacing)
                                   / topicGrid.columns
                            // On whole pixels, so that the list's places are whole too.
                            implicitHeight: Math.ceil(sideCaption.tooNarrow
                                ? 56 + Theme.inset + captionText.implicitHeight + 2 * Theme.gap
                                : Math.max(72, sideCaption.implicitHeight + 2 * Theme.gap))
                            height: page.listColumns > 1 || page.roomyCards ? page.cardHeight : implicitHeight
                            // Its picture grown with it, beside its title.
                            readonly property bool grown: page.roomyCards && !page.tallCards
                                                          && !sideCaption.tooNarrow
                            tallCaption: page.tallCards ? captionText.implicitHeight : 0
                            pictureRoom: 72 + sideCaption.width - sideCaption.widestWord - Theme.inset
                            controller: pageController
                            operation: modelData.operation
                            Accessible.name: modelData.caption
                            Accessible.description: page.t.positionOf.arg(index + 1)
                                                        .arg(topicCards.count)
                            Rectangle {
                                anchors.fill: parent
                                radius: Theme.radius
                                color: topicCard.pressed ? Theme.cardPressed : Theme.card
                                border.color: Theme.cardBorder
                            }
                            // Beside the title; above it where the title's widest word
                            // would not fit beside it even set smaller.
                            readonly property bool stacked: sideCaption.tooNarrow || page.tallCards
                            Image {
                                id: cardPicture
                                x: Theme.inset
                                y: page.tallCards ? Theme.inset
                                   : topicCard.stacked ? Theme.gap
                                   : Math.round((topicCard.height - height) / 2)
                                width: page.tallCards ? topicCard.width - 2 * Theme.inset
                                     : topicCard.grown
                                     ? Math.min(Math.round((topicCard.height - 2 * Theme.inset) * 72 / 56),
                                                page.grownPictureWidth)
                                     : 72
                                height: page.tallCards
                                        ? topicCard.height - page.tallCaption - Theme.gap - 2 * Theme.inset
                                        : topicCard.grown ? Math.round(width * 56 / 72) : 56
                                visible: topicCard.picture !== null
                                // The gallery's thumbnail: one image in Qt's cache for both.
                                source: topicCard.picture
                                        ? Theme.thumbnail(topicCard.picture.source,
                                                          Math.max(width, page.thumbWidth - 12))
                                        : ""
                                fillMode: Image.PreserveAspectCrop
                            }
                            // The title as it would stand beside the picture, measured.
                            WholeWordsText {
                                id: sideCaption
                                visible: false
                                width: chevron.x - Theme.gap
                                       - (cardPicture.visible ? cardPicture.x + 72 + Theme.gap
                                                              : Theme.gap)
                                text: topicCard.modelData.caption
                                pixelSize: Theme.cardTitle
                                font.bold: true
                            }
                            WholeWordsText {
                                id: captionText
                                x: cardPicture.visible && !topicCard.stacked
                                   ? cardPicture.x + cardPicture.width + Theme.gap : Theme.gap
                                y: topicCard.stacked ? cardPicture.y + cardPicture.height + Theme.inset
                                                     : Math.round((topicCard.height - height) / 2)
                                width: chevron.x - Theme.gap - x
                                text: topicCard.modelData.caption
                                color: Theme.ink
                                pixelSize: Theme.cardTitle
                                font.bold: true
                            }
                            Text {
                                id: chevron
                                anchors { right: parent.right; verticalCenter: parent.verticalCenter
                                          rightMargin: Theme.margin }
                                // Beside the title under a picture across the card.
                                anchors.verticalCenterOffset: page.tallCards
                                    ? captionText.y + (captionText.height - topicCard.height) / 2 : 0
                                text: "›"
                                color: Theme.accentSoft
                                font.pixelSize: Math.round(30 * Theme.textScale)
                            }
                        }
                    }
                }
            }
        }

        // Beside an open topic on a wide window, the topics, the open one marked.
        Flickable {
            id: sideList
            objectName: "sideList"
            visible: page.sideRoom > 0
            width: page.sideWidth
            height: parent.height
            contentHeight: sideColumn.height + 2 * Theme.margin
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: sideColumn
                x: Theme.margin
                y: Theme.margin
                width: page.sideWidth - 2 * Theme.margin
                spacing: Theme.inset
                Accessible.role: Accessible.List
                Accessible.name: page.t.topics
                Repeater {
                    // Made while it shows: a page is opened far more often than it is
                    // read on a wide window.
                    model: sideList.visible ? facts.topics : []
                    ButtonBase {
                        id: sideCard
                        required property TopicEntry modelData
                        required property int index
                        readonly property bool open:
                            page.openPanel !== null && page.openPanel.topic === sideCard.modelData
                        width: sideColumn.width
                        height: Math.max(Theme.touch, sideListCaption.implicitHeight + 2 * Theme.inset)
                        controller: pageController
                        operation: sideCard.modelData.operation
                        Accessible.name: sideCard.modelData.caption
                        Accessible.description: page.t.positionOf.arg(sideCard.index + 1)
                                                    .arg(panels.count)
                        Accessible.selected: sideCard.open
                        Rectangle {
                            anchors.fill: parent
                            radius: Theme.radius
                            color: sideCard.open ? Theme.forestLight
                                 : sideCard.pressed ? Theme.cardPressed : Theme.card
                            border.color: Theme.cardBorder
                        }
                        // Broken between words, but for a word longer than the line.
                        WholeWordsText {
                            id: sideListCaption
                            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                                      leftMargin: Theme.gap; rightMargin: Theme.gap }
                            text: sideCard.modelData.caption
                            pixelSize: Theme.body
                            floorPixelSize: Theme.body
                            wrapMode: tooNarrow ? Text.Wrap : Text.WordWrap
                            color: sideCard.open ? Theme.onDark : Theme.ink
                            font.bold: true
                        }
                    }
                }
            }
        }

        // A topic's place: hidden until the topic opens, it holds the texts that the
        // controller sets in the topic's slots, and makes the topic's panel while open.
        Repeater {
            id: panels
            model: facts.topics
            TopicPlace {
                id: topicPlace
                required property TopicEntry modelData
                required property int index
                // The control at the end of its text that opens the next topic.
                property TapControl nextControl: null
                // The topic after it in the list; null for the last.
                readonly property TopicEntry next: topicPlace.index + 1 < panels.count
                    ? facts.topics[topicPlace.index + 1] : null
                readonly property Picture shown: page.pictureOf(modelData.operation)
                anchors.fill: parent
                anchors.leftMargin: page.sideRoom
                visible: false
                topic: modelData
                panel: opened.count > 0 ? opened.itemAt(0) as TopicPanel : null
                Repeater {
                    id: opened
                    model: topicPlace.visible ? 1 : 0
                    TopicPanel {
                        id: panel
                        anchors.fill: parent
                        topic: topicPlace.topic
                        sources: topicPlace.texts
                        t: page.t
                        place: topicPlace.topic.place
                        textX: page.topicX - page.sideRoom
                        textWidth: page.topicWidth
                        pictureBeside: page.pictureBeside
                        picture: topicPlace.shown ? Theme.images + topicPlace.shown.source : ""
                        // Its picture opens the viewer at that picture, as its thumbnail does.
                        controller: pageController
                        pictureOperation: {
                            if (topicPlace.shown === null) return "";
                            for (let k = 0; k < page.pictureCount; ++k) {
                                if (page.pictureAt(k) === topicPlace.shown) return "image" + (k + 1);
                            }
                            return "";
                        }
                        pictureCaption: topicPlace.shown ? topicPlace.shown.caption : ""
                        // A topic read to its end reads on to the next where the visitor
                        // asked for it.
                        onReadingFinished: {
                            if (panel.listenBar === null || !panel.listenBar.listen.readsOn
                                || topicPlace.nextControl === null || !topicPlace.nextControl.visible)
                                return;
                            page.readingOn = true;
                            // Once the reading that ended has let go of the voice.
                            const next = topicPlace.nextControl;
                            Qt.callLater(() => next.activate());
                        }

                        // After the topic's text, the ways to the menus, while it is open.
                        Repeater {
                            id: menuWays
                            model: panel.visible ? 1 : 0
                            // It makes room for them below the text.
                            Item {
                                height: ways.height + Theme.margin
                                onHeightChanged: panel.view.bottomMargin = height
                                Component.onCompleted: {
                                    panel.view.bottomMargin = height;
                                    panel.trailingControls = [areaWay, homeWay];
                                }
                                Flow {
                                    id: ways
                                    // At the end of the scrolling text, not of the panel,
                                    // before the room the panel keeps under its last
                                    // controls.
                                    parent: panel.view.contentItem
                                    x: page.topicX - page.sideRoom
                                    y: panel.view.contentHeight - panel.bottomRoom + Theme.margin
                                    width: page.topicWidth
                                    spacing: Theme.gap
                                    TapButton {
                                        id: areaWay
                                        width: Math.min(implicitWidth, page.topicWidth)
                                        controller: pageController
                                        operation: areaReturn.operation
                                        text: "‹ " + page.areaName
                                        fill: "transparent"
                                        textColor: Theme.accent
                                        outline: Theme.accent
                                        fontSize: Theme.small
                                        Accessible.name: page.t.backTo.arg(page.areaName)
                                    }
                                    TapButton {
                                        id: homeWay
                                        width: Math.min(implicitWidth, page.topicWidth)
                                        controller: pageController
                                        operation: home.operation
                                        text: page.t.mainMenu
                                        fontSize: Theme.small
                                    }
                                    // On to the next topic of the list, as reading on goes.
                                    TapButton {
                                        id: nextWay
                                        visible: topicPlace.next !== null
                                        width: Math.min(implicitWidth, page.topicWidth)
                                        controller: pageController
                                        operation: topicPlace.next !== null ? topicPlace.next.operation
                                                                            : topicPlace.topic.operation
                                        text: page.t.nextTopic + " ›"
                                        fill: Theme.card
                                        textColor: Theme.accent
                                        outline: Theme.accent
                                        fontSize: Theme.small
                                        Accessible.name: page.t.nextTopic + ": "
                                                         + (topicPlace.next !== null ? topicPlace.next.caption : "")
                                        Component.onCompleted: topicPlace.nextControl = nextWay
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Repeater {
        id: viewers
        model: page.pictureCount
        PictureViewer {
            id: viewer
            required property int index
            readonly property Picture shown: page.pictureAt(index)
            anchors.fill: parent
            visible: false
            number: index + 1
            count: page.pictureCount
            source: viewer.shown ? Theme.images + viewer.shown.source : ""
            previousSource: viewer.index > 0 && page.pictureAt(viewer.index - 1)
                            ? Theme.images + page.pictureAt(viewer.index - 1).source : ""
            nextSource: viewer.index + 1 < page.pictureCount && page.pictureAt(viewer.index + 1)
                        ? Theme.images + page.pictureAt(viewer.index + 1).source : ""
            caption: viewer.shown ? viewer.shown.caption : ""
            t: page.t
            // Closed, focus goes to this picture's thumbnail.
            returnFocus: thumbCards.count > viewer.index ? thumbCards.itemAt(viewer.index) : null
            shownParts: viewer === sharedParts.viewer ? page.viewerParts : null
            onOpening: {
                sharedParts.shown = true;
                sharedParts.viewer = viewer;
            }
            onVisibleChanged: if (!viewer.visible) Qt.callLater(sharedParts.noteHidden)
        }
    }
    readonly property ViewerParts viewerParts: sharedParts.count > 0 ? sharedParts.itemAt(0) as ViewerParts
                                                                     : null
    // The gallery's picture and its controls, made when a picture is first opened, in
    // the viewer shown last: they move into each viewer as it is shown.
    Repeater {
        id: sharedParts
        property PictureViewer viewer: null
        // Whether they show a picture: a viewer hidden as a step shows the next one
        // leaves them holding its pictures for that one, not emptied and filled again.
        property bool shown: false
        function noteHidden() {
            if (sharedParts.viewer !== null && !sharedParts.viewer.visible)
                sharedParts.shown = false;
        }
        model: sharedParts.viewer !== null ? 1 : 0
        ViewerParts {
            readonly property PictureViewer viewer: sharedParts.viewer
            parent: viewer
            width: page.width
            height: page.height
            controller: pageController
            t: page.t
            count: page.pictureCount
            number: viewer?.number ?? 1
            source: sharedParts.shown ? viewer.source : ""
            previousSource: sharedParts.shown ? viewer.previousSource : ""
            nextSource: sharedParts.shown ? viewer.nextSource : ""
            caption: viewer?.caption ?? ""
        }
    }

    EmergencyPanel {
        id: emergencyPanel
        objectName: "emergencyPanel"
        visible: false
        t: page.t
        tt: page.tt
    }
}
