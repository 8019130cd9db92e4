import QtQuick
import Guide
import Guide.Platform

// While a topic is read aloud: a bar laid over the bottom of its panel, wherever the
// topic is scrolled, that says so and holds Stop, through the topic's own reading.
Rectangle {
    id: player
    required property LangTable t     // Lang.en, Lang.my or Lang.th
    required property Listen listen   // the topic's reading
    implicitHeight: Math.max(Theme.touch, stop.implicitHeight) + 2 * Theme.inset
    radius: Theme.radius
    color: Theme.forest
    visible: listen.speaking

    // Left out where Stop leaves it no room (a narrow window, large text): Stop says
    // it too.
    Label {
        id: speaking
        anchors { left: parent.left; right: stop.left; verticalCenter: parent.verticalCenter
                  leftMargin: Theme.margin; rightMargin: Theme.gap }
        text: player.t.speaking
        visible: implicitWidth <= width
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
