pragma ComponentBehavior: Bound
import QtQuick
import Guide
import Guide.Platform

// A category page: the topic list with the gallery, one panel per topic holding
// its text slots, the return control, a full-screen viewer per picture, and the
// ways back to the menus. A page's scene file gives only what the class cannot know:
// the class, the language and the gallery's pictures, each with the topic it belongs
// to; the topics (operation, caption, text slots, place), the gallery's size, the area,
// category, scene and returns come from the class. This component hands the
// controller its elements; the controller does everything else.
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
            var panel = panels.itemAt(p) as TopicPanel;
            map.panel.push(panel);
            var slots = panel.topic.slotNames;
            for (var k = 0; k < slots.length; ++k)
                map[slots[k]] = panel.slot(k);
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
        height: page.wide ? returns.height + 2 * Theme.inset
                          : returns.height + heading.implicitHeight + 14
        color: Theme.forest

        Item {
            id: returns
            anchors { left: parent.left; right: parent.right; top: parent.top
                      leftMargin: Theme.inset; rightMargin: Theme.inset; topMargin: Theme.inset }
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
            x: page.wide ? areaReturn.width + 24 : Theme.margin
            y: page.wide ? returns.y + (returns.height - height) / 2 : returns.y + returns.height + 2
            width: page.wide ? returns.width - areaReturn.width - home.width - 32
                             : parent.width - 2 * Theme.margin
            elide: page.wide ? Text.ElideRight : Text.ElideNone
            text: page.categoryName
            wrapMode: Text.Wrap
            color: Theme.onDark
            font.pixelSize: Theme.headline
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
        inset: Math.max(Theme.margin, Math.round((width - Theme.measure) / 2))
        Accessible.name: page.t.allTopics
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: backToList.bottom; bottom: parent.bottom }

        Flickable {
            id: topicList
            anchors.fill: parent
            contentHeight: listColumn.height + Theme.margin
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
                // The gallery starts where the list does and runs on to the window's edge.
                Flickable {
                    width: parent.width
                    height: thumbs.height
                    contentWidth: thumbs.width + 2 * page.listX
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    Row {
                        id: thumbs
                        x: page.listX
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
                                width: Math.round(150 * Theme.textScale)
                                height: 104 + Math.ceil(Theme.small * 1.4) * 2 + 10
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
                                    height: 94
                                    source: thumbCard.picture
                                            ? Theme.thumbnail(thumbCard.picture.source) : ""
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
                                source: topicCard.picture ? Theme.thumbnail(topicCard.picture.source)
                                                          : ""
                                fillMode: Image.PreserveAspectCrop
                            }
                            Text {
                                id: captionText
                                anchors { left: cardPicture.visible ? cardPicture.right : parent.left
                                          right: chevron.left; verticalCenter: parent.verticalCenter
                                          leftMargin: Theme.gap }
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
                                color: Theme.forestLight
                                font.pixelSize: Math.round(30 * Theme.textScale)
                            }
                        }
                    }
                }
            }
        }

        Repeater {
            id: panels
            model: pageController.topics
            TopicPanel {
                id: panel
                required property TopicEntry modelData
                readonly property Picture shown: page.pictureOf(modelData.operation)
                anchors.fill: parent
                visible: false
                topic: modelData
                t: page.t
                place: modelData.place
                picture: panel.shown ? Theme.images + panel.shown.source : ""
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
