pragma ComponentBehavior: Bound
import QtQuick
import Guide
import Guide.Platform

// The search over every topic of both areas, in the menu's language: a field and,
// after each key, the emergency numbers found, with their Call and Copy, then the
// topics found, each with its caption, area and category and the piece of its text
// around the match; above them the query as searched where a word was taken for a
// typo, and a line before the topics of another language. A result opens its page and
// topic; "Results" or back there comes here again with the same query.
Scrim {
    id: panel
    title: panel.tt.searchTitle
    required property LangTable t
    required property ToolTable tt
    // From an area menu, its area ("ai" or "phu"): its topics come first.
    property string area
    // The sheet's close control while the panel is shown; null while it is not.
    property TapControl closeControl: null
    // What the field holds: kept here, as the sheet is made anew each time it shows.
    property string query
    readonly property string countText: search.topicCount === 1
                                        ? panel.tt.oneResult
                                        : panel.tt.resultCount.arg(search.topicCount)

    function languageName(code: string): string {
        return code === Lang.en.code ? Lang.en.name : code === Lang.my.code ? Lang.my.name
                                                                          : Lang.th.name
    }
    // A query as "Nothing found" repeats it: cut to about a line.
    function shortened(query: string): string {
        return query.length > 30 ? query.slice(0, 29) + "…" : query
    }

    Search {
        id: search
        language: panel.t.code
        area: panel.area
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

            // The title folds to one line beside the close control as the results scroll
            // on, and unfolds as they scroll back; the field stays.
            ScrollFold { id: fold; view: results }

            Column {
                id: top
                anchors { left: parent.left; right: parent.right; top: parent.top
                          margins: Theme.margin }
                spacing: Theme.inset
                // The title beside the close control; under it where the title would have too
                // little room (large text on a narrow phone).
                Item {
                    id: head
                    objectName: "searchHead"
                    readonly property bool stacked:
                        !fold.folded && width - closeButton.width - Theme.gap < 200 * Theme.textScale
                    width: parent.width
                    height: stacked ? closeButton.height + Theme.inset + heading.height
                                    : Math.max(heading.height, closeButton.height)
                    Label {
                        id: heading
                        y: head.stacked ? closeButton.height + Theme.inset : (head.height - height) / 2
                        width: head.stacked ? head.width : head.width - closeButton.width - Theme.gap
                        text: panel.tt.searchTitle
                        wrapMode: Text.WordWrap
                        maximumLineCount: fold.folded ? 1 : 4
                        elide: Text.ElideRight
                        color: Theme.ink
                        font.pixelSize: fold.folded ? Theme.body : Theme.title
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
                    id: box
                    width: parent.width
                    // The hint lies beside the one-line input, not in it (the input clips
                    // what it holds): it wraps whole with large text.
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
                        anchors { left: parent.left; leftMargin: Theme.margin
                                  verticalCenter: parent.verticalCenter }
                        width: clearButton.x - x - Theme.inset
                        color: Theme.ink
                        font.pixelSize: Theme.body
                        clip: true
                        activeFocusOnTab: true
                        maximumLength: search.maxLength
                        text: panel.query
                        onTextChanged: panel.query = text
                        Accessible.role: Accessible.EditableText
                        Accessible.name: panel.tt.searchField
                        Accessible.description: panel.tt.searchHint
                        Accessible.editable: true
                        Accessible.searchEdit: true
                    }
                    Label {
                        id: hint
                        x: field.x
                        width: field.width
                        anchors.verticalCenter: parent.verticalCenter
                        visible: field.text === ""
                        text: panel.tt.searchHint
                        wrapMode: Text.Wrap
                        color: Theme.inkSoft
                        font.pixelSize: Theme.body
                        Accessible.ignored: true
                    }
                    ButtonBase {
                        id: clearButton
                        objectName: "clearSearch"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        width: Theme.touch
                        height: Theme.touch
                        visible: field.text !== ""
                        action: ClearField { field: field }
                        Accessible.name: panel.tt.clearSearch
                        Text {
                            anchors.centerIn: parent
                            text: "×"
                            color: Theme.accent
                            font.pixelSize: Theme.title
                            font.bold: true
                        }
                    }
                }
                // At the longest query: what more is typed is refused, and this says why.
                Label {
                    width: parent.width
                    visible: field.length >= search.maxLength
                    text: panel.tt.queryLimit.arg(search.maxLength)
                    wrapMode: Text.Wrap
                    color: Theme.emergencyText
                    font.pixelSize: Theme.small
                    Accessible.role: Accessible.StatusBar
                    Accessible.name: text
                }
                // The number found, said as it changes.
                Label {
                    id: count
                    width: parent.width
                    visible: field.text.trim() !== "" && search.topicCount > 0
                    text: panel.countText
                    wrapMode: Text.Wrap
                    color: Theme.inkSoft
                    font.pixelSize: Theme.small
                    Accessible.role: Accessible.StatusBar
                    Accessible.name: text
                }
                Label {
                    objectName: "searchCorrection"
                    width: parent.width
                    visible: field.text.trim() !== "" && search.correction !== ""
                    text: panel.tt.showingResultsFor.arg(search.correction)
                    wrapMode: Text.Wrap
                    color: Theme.ink
                    font.pixelSize: Theme.body
                    font.italic: true
                    Accessible.name: text
                }
            }

            Flickable {
                id: results
                objectName: "searchResults"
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
                            text: panel.tt.noResults.arg(panel.shortened(field.text.trim()))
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
                        model: search.emergencies
                        EmergencyEntry {
                            id: number
                            required property string kind
                            required property string area
                            width: list.width
                            t: panel.t
                            label: panel.tt.emergencyLabel(number.kind, number.area)
                        }
                    }
                    Repeater {
                        model: search.results
                        Column {
                            id: found
                            required property string caption
                            required property string area
                            required property int category
                            required property string scene
                            required property string className
                            required property string operation
                            required property string marked
                            required property string snippet
                            required property string language
                            required property bool groupStart
                            width: list.width
                            spacing: Theme.inset
                            // Before the topics of another language than the menu's.
                            Label {
                                width: parent.width
                                visible: found.groupStart
                                text: panel.tt.foundIn.arg(panel.languageName(found.language))
                                wrapMode: Text.Wrap
                                color: Theme.ink
                                font.pixelSize: Theme.body
                                font.bold: true
                                Accessible.role: Accessible.Heading
                            }
                            SearchResult {
                                width: found.width
                                t: panel.t
                                caption: found.caption
                                area: found.area
                                category: found.category
                                scene: found.scene
                                className: found.className
                                operation: found.operation
                                marked: found.marked
                                snippet: found.snippet
                                query: field.text
                            }
                        }
                    }
                }
            }
        }
    }
}
