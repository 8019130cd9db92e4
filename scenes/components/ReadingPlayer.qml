import QtQuick
import Guide
import Guide.Platform

// While a topic is read aloud: a bar laid over the bottom of its panel, wherever the
// topic is scrolled, that says so and holds Stop, through the topic's own reading.
Rectangle {
    id: player
    required property LangTable t
    required property Listen listen   // the topic's reading
    // Folded into the steering above it, which then holds its Stop.
    property bool folded: false
    implicitHeight: Math.max(Theme.touch, stop.implicitHeight, speaking.implicitHeight)
                    + 2 * Theme.inset
    radius: Theme.radius
    color: Theme.forest
    visible: !player.folded && player.listen !== null
             && (player.listen.speaking || player.listen.paused)

    // On two lines where Stop leaves it little room (a narrow window, large text); a
    // word wider than that room breaks rather than run under Stop.
    Label {
        id: speaking
        anchors { left: parent.left; right: stop.left; verticalCenter: parent.verticalCenter
                  leftMargin: Theme.margin; rightMargin: Theme.gap }
        text: player.t.speaking
        wrapMode: Text.Wrap
        color: Theme.onDark
        font.pixelSize: Theme.small
    }
    TapButton {
        id: stop
        anchors { right: parent.right; verticalCenter: parent.verticalCenter
                  rightMargin: Theme.inset }
        width: Math.min(implicitWidth, player.width - 2 * Theme.inset)
        action: player.listen
        text: player.t.stopListening
        fill: Theme.card
        textColor: Theme.accent
        Accessible.name: player.t.stopListeningName
    }
}
