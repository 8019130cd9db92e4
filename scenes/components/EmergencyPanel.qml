pragma ComponentBehavior: Bound
import QtQuick
import Guide
import Guide.Platform

// Thailand's emergency numbers, then the two subdistrict offices, one entry an office,
// each number with a Call control (handed to the phone's dialer, as a topic's are) and
// a Copy control. The list is compact, so that the national numbers come first on a
// small phone with large text; its header folds to one band as the list scrolls on.
// Where the device has no dialer, a note says so at the sheet's foot, and the list
// ends above it.
Scrim {
    id: panel
    title: panel.tt.emergencyTitle
    required property LangTable t
    required property ToolTable tt
    // The sheet's close control while the panel is shown; null while it is not.
    property TapControl closeControl: null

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
            clip: true
            // The panel its close control hides (within ShowPanel, `panel` is its own).
            readonly property Scrim owner: panel
            readonly property bool refused: {
                for (const list of [national, offices]) {
                    for (let i = 0; i < list.count; ++i) {
                        const entry = list.itemAt(i) as EmergencyEntry;
                        if (entry !== null && entry.refused) return true;
                    }
                }
                return false;
            }
            Component.onCompleted: panel.closeControl = closeButton

            ScrollFold { id: fold; view: list }

            // The title beside the close control: on one line once folded.
            Item {
                id: head
                width: parent.width
                height: fold.folded ? Theme.touch + Theme.inset
                                    : Math.max(closeButton.height, heading.height) + Theme.inset
                Label {
                    id: heading
                    x: Theme.margin
                    y: (head.height - height) / 2
                    width: closeButton.x - Theme.gap - x
                    text: panel.tt.emergencyTitle
                    wrapMode: Text.WordWrap
                    maximumLineCount: fold.folded ? 1 : 3
                    elide: Text.ElideRight
                    color: Theme.emergencyText
                    // Not smaller than the list's type.
                    font.pixelSize: Math.max(Theme.small, Theme.compact)
                    font.bold: true
                    Accessible.role: Accessible.Heading
                }
                TapButton {
                    id: closeButton
                    anchors { right: parent.right; rightMargin: Theme.inset }
                    y: (head.height - height) / 2
                    action: ShowPanel { panel: sheet.owner; shown: false }
                    text: panel.t.close
                    fill: Theme.forest
                    fontSize: Theme.compact
                }
            }

            Flickable {
                id: list
                // It ends above the note at the foot while that shows, which moves no
                // entry and covers none.
                anchors { left: parent.left; right: parent.right; top: head.bottom
                          bottom: note.visible ? note.top : parent.bottom
                          bottomMargin: note.visible ? Theme.inset : 0 }
                contentHeight: content.height + Theme.margin
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Column {
                    id: content
                    x: Theme.margin
                    width: parent.width - 2 * Theme.margin
                    spacing: Theme.inset / 2
                    Repeater {
                        id: national
                        model: EmergencyContacts.national
                        EmergencyEntry {
                            required property string kind
                            required property string area
                            width: content.width
                            t: panel.t
                            label: panel.tt.emergencyLabel(kind, area)
                            withCopies: false
                        }
                    }
                    // The national numbers' Copy controls, together under them.
                    Flow {
                        width: parent.width
                        spacing: Theme.inset
                        Repeater {
                            model: EmergencyContacts.national
                            CopyButton {
                                required property list<string> shown
                                t: panel.t
                                copies: shown[0]
                                label: panel.t.copyText.arg(shown[0])
                                fontSize: Theme.compact
                            }
                        }
                    }
                    Label {
                        width: parent.width
                        text: panel.tt.emergencyNote
                        wrapMode: Text.WordWrap
                        color: Theme.inkSoft
                        font.pixelSize: Theme.small
                    }
                    Label {
                        width: parent.width
                        topPadding: Theme.inset
                        text: panel.tt.officesTitle
                        wrapMode: Text.WordWrap
                        color: Theme.inkSoft
                        font.pixelSize: Theme.small
                        font.bold: true
                        Accessible.role: Accessible.Heading
                    }
                    Repeater {
                        id: offices
                        model: EmergencyContacts.offices
                        EmergencyEntry {
                            required property string kind
                            required property string area
                            width: content.width
                            t: panel.t
                            label: panel.tt.emergencyLabel(kind, area)
                        }
                    }
                }
            }

            Rectangle {
                id: note
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                          margins: Theme.inset }
                height: noteText.implicitHeight + 2 * Theme.gap
                visible: sheet.refused
                radius: Theme.radius
                color: Theme.card
                border.color: Theme.forestLight
                border.width: 2
                Label {
                    id: noteText
                    x: Theme.margin
                    y: Theme.gap
                    width: parent.width - 2 * Theme.margin
                    text: panel.t.noDialer
                    wrapMode: Text.WordWrap
                    color: Theme.ink
                    font.pixelSize: Theme.small
                    font.bold: true
                }
            }
        }
    }
}
