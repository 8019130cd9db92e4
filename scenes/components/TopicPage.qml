pragma ComponentBehavior: Bound
import QtQuick
import Guide
import Guide.Platform

// A category page: the topic list with the gallery, a place per topic holding its
// text slots and, while it is open, its panel, the return control, a full-screen
// viewer per picture, and the ways back to the menus. A page's scene file gives only
// what the class cannot know: the class, the language and the gallery's pictures, each
// with the topic it belongs to; the topics (operation, caption, text slots, place), the
// gallery's size, the area, category, scene and returns come from the class. This
// component hands the controller its elements; the controller does everything else.
Rectangle {
    id: page
    required property string className
    required property LangTable t     // Lang.en, Lang.my or Lang.th
    // The gallery, in its order; the class says how many pictures it shows.
    required property list<Picture> pictures

    readonly property string area: pageController.area              // "ai" or "phu"
    readonly property int category: pageController.category         // 1 to 6
    // This page's scene: its return control reopens it.
    readonly property string sceneName: pageController.sceneName
    readonly property int pictureCount: pageController.pictureCount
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
    readonly property real listWidth: Math.min(width - 2 * Theme.margin, Theme.gridWidth)
    readonly property real listX: Math.round((width - listWidth) / 2)
    readonly property int listColumns:
        Math.max(1, Math.min(3, Math.floor((listWidth + Theme.gap) / (Theme.topicCard + Theme.gap))))
    // An open topic reads at a measure of its own, centred.
    readonly property bool topicOpen: backToList.visible
    readonly property real topicWidth: Math.min(width - 2 * Theme.margin, Theme.measure)
    readonly property real topicX: Math.round((width - topicWidth) / 2)
    // The column the header lines up with: the list's, or the open topic's.
    readonly property real columnX: topicOpen ? topicX : listX
    readonly property real columnWidth: topicOpen ? topicWidth : listWidth
    // A gallery picture's width: four and a bit in the list's width on a wide window,
    // never narrower than a phone's, nor wider than the list.
    readonly property real thumbWidth:
        Math.min(Math.max(Math.round(150 * Theme.textScale),
                          Math.floor((listWidth - 4 * Theme.gap) / 4.4)),
                 listWidth)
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
    // Scrolling the topic's text on folds the header away, leaving the one bar with its
    // return; scrolling back brings it back. A move of the text that folding or
    // unfolding made itself (the text's view grew or shrank) is no scroll of the
    // visitor's, so it changes nothing.
    property bool chromeFolded: false
    property real lastTopicScroll: 0
    property real lastTopicView: 0
    onTopicScrollChanged: Qt.callLater(page.followScroll)
    onTopicViewChanged: Qt.callLater(page.followScroll)
    function followScroll() {
        const step = topicScroll - lastTopicScroll;
        const resized = topicView !== lastTopicView;
        if (!topicOpen || topicScroll <= 0) {
            chromeFolded = false;
        } else if (!resized) {
            // A move of under two pixels (the view settling on a whole pixel, or a scroll
            // too small to tell) waits for the next, against the same start.
            if (Math.abs(step) < 2) return;
            if (step > 0 && topicScroll > Theme.touch) chromeFolded = true;
            else if (step < 0) chromeFolded = false;
        }
        // As they stand once the fold has moved them.
        lastTopicScroll = topicScroll;
        lastTopicView = topicView;
    }
    readonly property real cardHeight: {
        var most = 0;
        for (var i = 0; i < topicCards.count; ++i) {
            var card = topicCards.itemAt(i) as ButtonBase;
            if (card) most = Math.max(most, card.implicitHeight);
        }
        return most;
    }

    color: Theme.mist

    Controller {
        id: pageController
        className: page.className
        fields: page.elements(panels.count, viewers.count)
    }

    // The controller's fields: the panels, the topic list, the return control, the
    // pictures and every text slot by its name. A picture the scene does not give is
    // not handed on, which the validator reports.
    function elements(panelCount: int, pictureCount: int): var {
        var map = { buttons: topicList, bt: backToList, panel: [], image: [] };
        for (var p = 0; p < panelCount; ++p) {
            var place = panels.itemAt(p) as TopicPlace;
            map.panel.push(place);
            var slots = place.topic.slotNames;
            for (var k = 0; k < slots.length; ++k)
                map[slots[k]] = place.slotText(k);
        }
        for (var j = 0; j < Math.min(pictureCount, page.pictures.length); ++j)
            map.image.push(viewers.itemAt(j));
        return map;
    }
    // The gallery's picture `index`; null where the scene gives none.
    function pictureAt(index: int): Picture {
        return index < page.pictures.length ? page.pictures[index] : null;
    }
    // The gallery picture that the topic `operation` shows on its card and panel.
    function pictureOf(operation: string): Picture {
        for (var i = 0; i < page.pictures.length; ++i) {
            if (page.pictures[i].topic === operation) return page.pictures[i];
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
        targets: page.closeControls(viewers.count).concat([backToList, areaReturn])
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
            && returns.width - areaReturn.width - home.width - 4 * Theme.gap >= heading.implicitWidth
        visible: !page.chromeFolded
        height: visible ? fullHeight : 0
        color: Theme.forest

        Item {
            id: returns
            x: page.columnX
            y: Theme.inset
            width: page.columnWidth
            visible: !page.topicOpen
            // The two returns share a row where they fit, or take one each.
            readonly property bool twoRows:
                areaReturn.implicitWidth + home.implicitWidth + Theme.gap > width
            height: twoRows ? areaReturn.height + home.height + 6
                            : Math.max(areaReturn.height, home.height)
            TapButton {
                id: areaReturn
                anchors.left: parent.left
                y: returns.twoRows ? 0 : (returns.height - height) / 2
                width: Math.min(implicitWidth, returns.width)
                controller: pageController
                operation: pageController.areaMenuOperation
                text: "‹ " + page.areaName
                fill: "transparent"
                outline: Theme.onDarkOutline
                fontSize: Theme.small
                Accessible.name: page.t.backTo.arg(page.areaName)
            }
            TapButton {
                id: home
                anchors.right: parent.right
                y: returns.twoRows ? areaReturn.height + 6 : (returns.height - height) / 2
                width: Math.min(implicitWidth, returns.width)
                controller: pageController
                operation: pageController.mainMenuOperation
                text: page.t.mainMenu
                fill: Theme.forestLight
                fontSize: Theme.small
            }
        }
        Label {
            id: heading
            x: header.titleInRow ? returns.x + areaReturn.width + 2 * Theme.gap : page.columnX
            y: page.topicOpen || header.titleInRow ? (header.height - height) / 2
                                                   : returns.y + returns.height + Theme.gap
            width: header.titleInRow ? returns.width - areaReturn.width - home.width - 4 * Theme.gap
                                     : page.columnWidth
            text: page.categoryName
            wrapMode: Text.Wrap
            color: Theme.onDark
            font.pixelSize: page.topicOpen ? Theme.title : Theme.headline
            font.bold: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    LinkButton {
        id: backToList
        anchors { left: parent.left; right: parent.right; top: header.bottom }
        height: visible ? Theme.touch + 8 : 0
        scene: page.sceneName
        text: "‹  " + page.t.allTopics
        // In line with the open topic's column.
        inset: page.topicX
        Accessible.name: page.t.allTopics
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: backToList.bottom; bottom: parent.bottom }

        Flickable {
            id: topicList
            anchors.fill: parent
            // Room below the last card, clear of the window's edge.
            contentHeight: listColumn.height + 2 * Theme.margin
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
                                            ? Theme.thumbnail(thumbCard.picture.source, width) : ""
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
                        model: pageController.topics
                        ButtonBase {
                            id: topicCard
                            required property TopicEntry modelData
                            required property int index
                            readonly property Picture picture: page.pictureOf(modelData.operation)
                            width: (topicGrid.width - (topicGrid.columns - 1) * topicGrid.spacing)
                                   / topicGrid.columns
                            implicitHeight: Math.max(72, captionText.implicitHeight + 2 * Theme.gap)
                            height: page.listColumns > 1 ? page.cardHeight : implicitHeight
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
                            Image {
                                id: cardPicture
                                anchors { left: parent.left; verticalCenter: parent.verticalCenter
                                          leftMargin: Theme.inset }
                                width: 72; height: 56
                                visible: topicCard.picture !== null
                                // The gallery's thumbnail: one image in Qt's cache for both.
                                source: topicCard.picture
                                        ? Theme.thumbnail(topicCard.picture.source, page.thumbWidth - 12)
                                        : ""
                                fillMode: Image.PreserveAspectCrop
                            }
                            Text {
                                id: captionText
                                anchors { left: cardPicture.visible ? cardPicture.right : parent.left
                                          right: chevron.left; verticalCenter: parent.verticalCenter
                                          leftMargin: Theme.gap; rightMargin: Theme.gap }
                                text: topicCard.modelData.caption
                                wrapMode: Text.Wrap
                                color: Theme.ink
                                font.pixelSize: Theme.cardTitle
                                font.bold: true
                            }
                            Text {
                                id: chevron
                                anchors { right: parent.right; verticalCenter: parent.verticalCenter
                                          rightMargin: Theme.margin }
                                text: "›"
                                color: Theme.accentSoft
                                font.pixelSize: Math.round(30 * Theme.textScale)
                            }
                        }
                    }
                }
            }
        }

        // A topic's place: hidden until the topic opens, it holds the texts that the
        // controller sets in the topic's slots, and makes the topic's panel while open.
        Repeater {
            id: panels
            model: pageController.topics
            TopicPlace {
                id: topicPlace
                required property TopicEntry modelData
                readonly property Picture shown: page.pictureOf(modelData.operation)
                anchors.fill: parent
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

                        // After the topic's text, the ways to the menus, while it is open.
                        Repeater {
                            id: menuWays
                            model: panel.visible ? 1 : 0
                            // It makes room for them below the text.
                            Item {
                                height: ways.height + 3 * Theme.margin
                                onHeightChanged: panel.view.bottomMargin = height
                                Component.onCompleted: {
                                    panel.view.bottomMargin = height;
                                    panel.trailingControls = [areaWay, homeWay];
                                }
                                Flow {
                                    id: ways
                                    // At the end of the scrolling text, not of the panel.
                                    parent: panel.view.contentItem
                                    x: page.topicX
                                    y: panel.view.contentHeight + Theme.margin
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
            controller: pageController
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
        }
    }
}
