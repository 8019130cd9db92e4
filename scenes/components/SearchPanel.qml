pragma ComponentBehavior: Bound
import QtQuick
import Guide
import Guide.Platform

// The search over every topic of both areas, in the menu's language: a field and,
// after each key, the topics found, each with its caption, area and category and the
// piece of its text around the match. A result opens its page and topic; back comes
// here again with the same query.
Scrim {
    id: panel
    title: panel.tt.searchTitle
    required property LangTable t     // Lang.en, Lang.my or Lang.th
    required property ToolTable tt
    // The sheet's close control while the panel is shown; null while it is not.
    property TapControl closeControl: null
    // What the field holds: kept here, as the sheet is made anew each time it shows.
    property string query
    readonly property string countText: search.count === 1
                                        ? panel.tt.oneResult
                                        : panel.tt.resultCount.arg(search.count)

    Search {
        id: search
        language: panel.t.code
        query: panel.query
    }
    // Back from a result's page: the panel open again, on its query.
    ReturnState {
        id: returned
        panel: panel
        onStateChanged: panel.query = returned.state
    }

    // The sheet is made while the panel is shown: every menu holds the panel unopened.
    Repeater {
        model: panel.visible ? 1 : 0
        Rectangle {
            id: sheet
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: parent.bottom
                      topMargin: Theme.inset }
            width: Math.min(parent.width, Theme.cardColumn + 2 * Theme.margin)
            radius: Theme.radius
            color: Theme.mist
            // The panel its close control hides (within ShowPanel, `panel` is its own).
            readonly property Scrim owner: panel
            Component.onCompleted: panel.closeControl = closeButton

            Column {
                id: top
                anchors { left: parent.left; right: parent.right; top: parent.top
                          margins: Theme.margin }
                spacing: Theme.inset
                // The title beside the close control; under it where the title would have too
                // little room (large text on a narrow phone).
                Item {
                    id: head
                    readonly property bool stacked: width - closeButton.width - Theme.gap < 200 * Theme.textScale
                    width: parent.width
                    height: stacked ? closeButton.height + Theme.inset + heading.height
                                    : Math.max(heading.height, closeButton.height)
                    Label {
                        id: heading
                        y: head.stacked ? closeButton.height + Theme.inset : (head.height - height) / 2
                        width: head.stacked ? head.width : head.width - closeButton.width - Theme.gap
                        text: panel.tt.searchTitle
                        wrapMode: Text.Wrap
                        color: Theme.ink
                        font.pixelSize: Theme.title
                        font.bold: true
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    TapButton {
                        id: closeButton
                        anchors.right: parent.right
                        y: head.stacked ? 0 : (head.height - height) / 2
                        action: ShowPanel { panel: sheet.owner; shown: false }
                        text: panel.t.close
                        fill: Theme.forest
                        fontSize: Theme.small
                    }
                }
                Rectangle {
                    width: parent.width
                    height: Math.max(Theme.touch, Math.max(field.implicitHeight,
                                                           hint.visible ? hint.implicitHeight : 0)
                                                  + Theme.gap)
                    radius: Theme.radius
                    color: Theme.card
                    border.color: field.activeFocus ? Theme.accent : Theme.accentSoft
                    border.width: field.activeFocus ? 3 : 2
                    TextInput {
                        id: field
                        objectName: "searchField"
                        anchors { left: parent.left; right: parent.right; leftMargin: Theme.margin
                                  rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
                        color: Theme.ink
                        font.pixelSize: Theme.body
                        clip: true
                        activeFocusOnTab: true
                        text: panel.query
                        onTextChanged: panel.query = text
                        Accessible.role: Accessible.EditableText
                        Accessible.name: panel.tt.searchField
                        Accessible.description: panel.tt.searchHint
                        Accessible.editable: true
                        Accessible.searchEdit: true
                        // The hint wraps rather than be cut off with large text.
                        Label {
                            id: hint
                            anchors { left: parent.left; right: parent.right
                                      verticalCenter: parent.verticalCenter }
                            visible: field.text === ""
                            text: panel.tt.searchHint
                            wrapMode: Text.Wrap
                            color: Theme.inkSoft
                            font.pixelSize: Theme.body
                            Accessible.ignored: true
                        }
                    }
                }
                // The number found, said as it changes.
                Label {
                    id: count
                    width: parent.width
                    visible: field.text.trim() !== "" && search.count > 0
                    text: panel.countText
                    wrapMode: Text.Wrap
                    color: Theme.inkSoft
                    font.pixelSize: Theme.small
                    Accessible.role: Accessible.StatusBar
                    Accessible.name: text
                }
            }

            Flickable {
                anchors { left: parent.left; right: parent.right; top: top.bottom; bottom: parent.bottom
                          topMargin: Theme.inset }
                contentHeight: list.height + Theme.margin
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Column {
                    id: list
                    x: Theme.margin
                    width: parent.width - 2 * Theme.margin
                    spacing: Theme.inset
                    Accessible.role: Accessible.List
                    Accessible.name: panel.countText

                    Column {
                        width: parent.width
                        visible: field.text.trim() !== "" && search.count === 0
                        spacing: Theme.inset
                        Label {
                            width: parent.width
                            text: panel.tt.noResults.arg(field.text.trim())
                            wrapMode: Text.Wrap
                            color: Theme.ink
                            font.pixelSize: Theme.body
                            font.bold: true
                        }
                        Label {
                            width: parent.width
                            text: panel.tt.browseAreas
                            wrapMode: Text.Wrap
                            color: Theme.ink
                            font.pixelSize: Theme.body
                        }
                    }
                    Repeater {
                        model: search.results
                        SearchResult {
                            required property var modelData
                            width: list.width
                            t: panel.t
                            caption: modelData.caption
                            area: modelData.area
                            category: modelData.category
                            scene: modelData.scene
                            className: modelData.className
                            operation: modelData.operation
                            marked: modelData.marked
                            snippet: modelData.before + modelData.match + modelData.after
                            query: field.text
                        }
                    }
                }
            }
        }
    }
}
