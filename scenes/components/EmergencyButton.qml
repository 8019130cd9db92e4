import Guide
import Guide.Platform

// The Emergency control of a header band: it opens `panel`, the emergency numbers.
TapButton {
    id: control
    required property ToolTable tt
    required property Scrim panel
    property int bandFont: Math.round(11 * Theme.textScale)

    action: ShowPanel { panel: control.panel }
    text: control.tt.emergency
    fill: Theme.emergency
    fontSize: control.bandFont
    height: Math.min(implicitHeight, Theme.touch + 4)
    // A band's room is short: the label with less padding.
    implicitWidth: Math.max(Theme.touch, oneLineWidth)
}
