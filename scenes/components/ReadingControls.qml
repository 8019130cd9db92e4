pragma ComponentBehavior: Bound
import QtQuick
import Guide
import Guide.Platform

// While a topic is read aloud, the steering of its reading, over the player's bar: back
// a part, pause and resume, on a part; which part it reads ("2 of 4" and the part's label
// line); the voice's speed; and whether a topic read to its end reads on to the next of
// the list. The speed and reading on are the narrator's, for the whole visit. The tools
// read each control's state: paused, part, parts, speed, readsOn.
// Where the player's bar over it would take the room of the topic's own controls, it
// holds the bar's Stop itself (`holdsStop`), after its steps and reading on: one panel,
// whose part line then begins with the bar's "Reading aloud…".
Rectangle {
    id: controls
    required property LangTable t     // Lang.en, Lang.my or Lang.th
    required property Listen listen   // the topic's reading
    // The label line of each part, in order ("" where a part has none).
    required property list<string> labels
    // The reading's state (none while the topic's Listen control is being made or gone).
    readonly property bool paused: controls.listen !== null && controls.listen.paused
    readonly property int part: controls.listen !== null ? controls.listen.part : 0
    readonly property int parts: controls.listen !== null ? controls.listen.parts : 0
    readonly property real speed: controls.listen !== null ? controls.listen.speed : 1
    readonly property bool readsOn: controls.listen !== null && controls.listen.readsOn
    readonly property var state: ({
        paused: controls.paused,
        part: controls.part,
        parts: controls.parts,
        speed: controls.speed,
        readsOn: controls.readsOn
    })
    readonly property string partLabel:
        controls.part > 0 && controls.part <= controls.labels.length
            ? controls.labels[controls.part - 1] : ""
    readonly property string where: controls.part + " " + controls.t.partOf + " " + controls.parts
    // Where it is on a line of its own; under it the steps, and reading on beside them
    // where there is room, else under them. (Laid out by hand, not by a Flow, so that its
    // height is known at once: the panel keeps room for it.)
    readonly property real innerWidth: controls.width - 2 * Theme.inset
    readonly property bool oneRow:
        steps.implicitWidth + Theme.inset + readOnButton.implicitWidth <= controls.innerWidth
    // On a wide window all of it stands in one row, where it is read between the steps
    // and reading on.
    // Measured by its line as it reads beside the player's bar: what holding Stop adds
    // to the line follows from the panel's folding, which follows from this.
    readonly property bool fitsOneLine:
        steps.implicitWidth + unfoldedPart.implicitWidth + readOnButton.implicitWidth + 2 * Theme.gap
        <= controls.innerWidth
    readonly property bool oneLine: !controls.holdsStop ? controls.fitsOneLine
        : steps.implicitWidth + partText.implicitWidth + readOnButton.implicitWidth
          + stop.implicitWidth + 3 * Theme.gap <= controls.innerWidth
    // Its height beside the player's bar, its Stop there.
    readonly property real heightWithoutStop: controls.fitsOneLine
        ? Theme.touch + 2 * Theme.inset
        : Math.ceil(partText.implicitHeight) + Theme.touch
          + (controls.oneRow ? 0 : Theme.inset + readOnButton.implicitHeight) + 4 * Theme.inset
    property bool holdsStop: false
    // Its Stop after reading on where both fit on its row, else on a row of its own.
    readonly property real stopRoom: controls.stopOnStepsRow ? stop.width + Theme.gap : 0
    readonly property bool stopOnStepsRow: controls.holdsStop
        && (controls.oneLine
            || steps.implicitWidth + readOnButton.implicitWidth + stop.implicitWidth
               + 2 * Theme.inset <= controls.innerWidth)
    readonly property real readOnRowY: steps.y + (controls.oneRow ? 0 : Theme.touch + Theme.inset)
    readonly property real readOnRowHeight: controls.oneRow ? Theme.touch : readOnButton.height
    readonly property bool stopBesideReadOn:
        controls.stopOnStepsRow
        || !controls.oneRow
           && readOnButton.width + Theme.inset + stop.implicitWidth <= controls.innerWidth
        && readOnButton.width + Theme.inset + stop.implicitWidth <= controls.innerWidth
    implicitHeight: controls.holdsStop && !controls.oneLine ? stop.y + stop.height + Theme.inset
                                       : controls.heightWithoutStop
    radius: Theme.radius
    color: Theme.forest
    visible: controls.listen !== null && (controls.listen.speaking || controls.listen.paused)

    component SignButton: ButtonBase {
        id: button
        property alias kind: icon.kind
        property string step
        width: Theme.touch
        height: Theme.touch
        focusRadius: height / 2
        signal stepped()
        action: PlayerStep {
            name: button.step
            state: controls.state
            onTriggered: button.stepped()
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.forestLight
            opacity: button.pressed ? 0.75 : 1.0
        }
        PlayerSign {
            id: icon
            kind: "play"
            anchors.centerIn: parent
        }
    }

    Label {
        id: partText
        x: controls.oneLine ? steps.x + steps.implicitWidth + Theme.gap : Theme.inset
        y: controls.oneLine ? Theme.inset + Math.round((Theme.touch - implicitHeight) / 2) : Theme.inset
        width: controls.oneLine
               ? controls.innerWidth - steps.implicitWidth - readOnButton.implicitWidth - 2 * Theme.gap
                 - controls.stopRoom
               : controls.innerWidth
        // Holding Stop, it is the one panel: its line also says that the topic is read.
        text: (controls.holdsStop ? controls.t.speaking + " · " : "") + unfoldedPart.text
        elide: Text.ElideRight
        color: Theme.onDark
        font.pixelSize: Theme.small
    }
    // The part's line without what holding Stop adds, measured only.
    Text {
        id: unfoldedPart
        visible: false
        text: controls.partLabel !== "" ? controls.where + " · " + controls.partLabel : controls.where
        font: partText.font
    }
    Row {
        id: steps
        x: Theme.inset
        y: controls.oneLine ? Theme.inset : partText.y + Math.ceil(partText.implicitHeight) + Theme.inset
        spacing: Theme.inset
        SignButton {
            kind: "back"
            step: "partBack"
            Accessible.name: controls.t.partBack
            onStepped: if (controls.listen !== null) controls.listen.step(-1)
        }
        SignButton {
            kind: controls.paused ? "play" : "pause"
            step: "pauseResume"
            Accessible.name: controls.paused ? controls.t.resumeReading : controls.t.pause
            onStepped: if (controls.listen !== null) controls.listen.pauseResume()
        }
        SignButton {
            kind: "on"
            step: "partOn"
            Accessible.name: controls.t.partOn
            onStepped: if (controls.listen !== null) controls.listen.step(1)
        }
        TapButton {
            action: PlayerStep {
                name: "speed"
                state: controls.state
                onTriggered: if (controls.listen !== null) controls.listen.nextSpeed()
            }
            text: controls.speed + "×"
            fill: Theme.forestLight
            fontSize: Theme.small
            Accessible.name: controls.t.speed + " " + controls.speed
        }
    }
    TapButton {
        id: readOnButton
        x: controls.oneRow || controls.stopOnStepsRow
           ? controls.width - Theme.inset - width - controls.stopRoom : Theme.inset
        y: controls.oneRow ? steps.y + Math.round((Theme.touch - height) / 2)
                           : steps.y + Theme.touch + Theme.inset
        width: Math.min(implicitWidth, controls.innerWidth)
        action: PlayerStep {
            name: "readOn"
            state: controls.state
            onTriggered: if (controls.listen !== null) controls.listen.readsOn = !controls.readsOn
        }
        text: controls.t.readOn
        fill: controls.readsOn ? Theme.goldLight : "transparent"
        textColor: controls.readsOn ? Theme.ink : Theme.onDark
        outline: Theme.onDarkOutline
        fontSize: Theme.small
        Accessible.name: controls.t.readOnName
        Accessible.checkable: true
        Accessible.checked: controls.readsOn
    }
    TapButton {
        id: stop
        visible: controls.holdsStop
        x: controls.width - Theme.inset - width
        y: controls.stopBesideReadOn
           ? controls.readOnRowY + Math.round((controls.readOnRowHeight - height) / 2)
           : controls.readOnRowY + controls.readOnRowHeight + Theme.inset
        width: Math.min(implicitWidth, controls.innerWidth)
        action: controls.listen
        text: controls.t.stopListening
        fill: Theme.card
        textColor: Theme.accent
        Accessible.name: controls.t.stopListeningName
    }
}
