pragma ComponentBehavior: Bound
import QtQuick
import Guide
import Guide.Platform

// Thailand's emergency numbers and the two subdistrict offices', each with a Call
// control (handed to the phone's dialer, as a topic's are) and a Copy control.
Scrim {
    id: panel
    title: panel.tt.emergencyTitle
    required property LangTable t     // Lang.en, Lang.my or Lang.th
    required property ToolTable tt
    // The sheet's close control while the panel is shown; null while it is not.
    property TapControl closeControl: null
    // The labels of the national numbers, by the kind EmergencyNumbers gives them.
    readonly property var kindNames: ({ touristPolice: panel.tt.touristPolice,
                                        medical: panel.tt.medical, police: panel.tt.police,
                                        fire: panel.tt.fire })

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

            Flickable {
                anchors.fill: parent
                contentHeight: content.height + 2 * Theme.margin
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Column {
                    id: content
                    x: Theme.margin
                    y: Theme.margin
                    width: parent.width - 2 * Theme.margin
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
                            text: panel.tt.emergencyTitle
                            wrapMode: Text.Wrap
                            color: Theme.emergencyText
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
                    Label {
                        width: parent.width
                        text: panel.tt.emergencyNote
                        wrapMode: Text.Wrap
                        color: Theme.ink
                        font.pixelSize: Theme.small
                    }
                    Repeater {
                        model: EmergencyNumbers.national
                        EmergencyEntry {
                            required property var modelData
                            width: content.width
                            t: panel.t
                            label: panel.kindNames[modelData.kind]
                            shown: modelData.shown
                            url: modelData.url
                        }
                    }
                    Repeater {
                        model: EmergencyNumbers.offices
                        EmergencyEntry {
                            required property var modelData
                            width: content.width
                            t: panel.t
                            label: modelData.area === "ai" ? panel.tt.aiOffice : panel.tt.phuOffice
                            shown: modelData.shown
                            url: modelData.url
                        }
                    }
                }
            }
        }
    }
}
