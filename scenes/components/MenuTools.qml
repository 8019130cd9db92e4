import QtQuick
import Guide
import Guide.Platform

// The menus' Search and Emergency controls, side by side where they fit, and the two
// panels they open, laid over `cover` (the menu).
ButtonGrid {
    id: tools
    required property LangTable t
    required property Item cover
    // An area menu's area ("ai" or "phu"), whose topics its search puts first.
    property string area
    readonly property ToolTable tt: tools.t.tools
    // What the back key closes first, while shown.
    readonly property TapControl searchClose: searchPanel.closeControl
    readonly property TapControl emergencyClose: emergencies.closeControl
    // The emergency numbers, which a menu's header band opens too.
    readonly property EmergencyPanel emergencyPanel: emergencies
    spacing: Theme.inset

    TapButton {
        id: searchButton
        width: tools.buttonWidth
        action: ShowPanel { panel: searchPanel }
        text: "⌕ " + tools.tt.search
        Accessible.name: tools.tt.search
        fill: Theme.card
        textColor: Theme.accent
        outline: Theme.accentSoft
        fontSize: Theme.small
    }
    TapButton {
        width: tools.buttonWidth
        action: ShowPanel { panel: emergencies }
        text: tools.tt.emergency
        fill: Theme.emergency
        fontSize: Theme.small
    }

    SearchPanel {
        id: searchPanel
        objectName: "searchPanel"
        parent: tools.cover
        visible: false
        t: tools.t
        tt: tools.tt
        area: tools.area
    }
    EmergencyPanel {
        id: emergencies
        objectName: "emergencyPanel"
        parent: tools.cover
        visible: false
        t: tools.t
        tt: tools.tt
    }
}
