import QtQuick
import Guide

// One topic found: its caption, its area and category, and the piece of its text
// around the match, the match marked. A tap opens the page and the topic.
ButtonBase {
    id: result
    required property LangTable t
    required property string caption
    required property string area
    required property int category
    required property string scene
    required property string className
    required property string operation
    required property string marked
    required property string snippet
    required property string query
    readonly property string where: (result.area === "ai" ? result.t.ai : result.t.phu) + " · "
                                    + result.t.categories[result.category - 1]

    action: TopicLink {
        scene: result.scene
        className: result.className
        operation: result.operation
        returnState: result.query
    }
    implicitHeight: texts.implicitHeight + 2 * Theme.inset + 4
    Accessible.name: result.caption
    Accessible.description: result.where + ". " + result.snippet

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: result.pressed ? Theme.cardPressed : Theme.card
        border.color: Theme.cardBorder
        border.width: 1
    }
    Column {
        id: texts
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                  margins: Theme.gap }
        spacing: 2
        // Broken between words only, as the page's topic list sets it; Thai, which breaks
        // between the words of a run, at its size.
        WholeWordsText {
            width: parent.width
            text: result.caption
            color: Theme.accent
            pixelSize: Theme.cardTitle
            floorPixelSize: /[\u0e00-\u0e7f]/.test(result.caption) ? Theme.cardTitle
                                                                    : Math.round(0.75 * Theme.cardTitle)
            font.bold: true
        }
        Text {
            width: parent.width
            text: result.where
            wrapMode: Text.Wrap
            color: Theme.inkSoft
            font.pixelSize: Theme.small
        }
        Text {
            width: parent.width
            text: result.marked
            textFormat: Text.StyledText
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            color: Theme.ink
            font.pixelSize: Theme.small
        }
    }
}
