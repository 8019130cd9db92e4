import QtQuick
import Guide

// Buttons of equal width: side by side where every label fits on one line in its share
// of the row, else one above another. The buttons are TapButtons and take
// `buttonWidth`; other children (a Repeater, say) take no share.
Grid {
    id: grid
    readonly property real buttonWidth: (width - (columns - 1) * spacing) / columns

    columns: {
        const buttons = [];
        for (let i = 0; i < children.length; ++i) {
            const button = children[i] as TapButton;
            if (button !== null) buttons.push(button);
        }
        const across = Math.max(1, buttons.length);
        const share = (width - (across - 1) * spacing) / across;
        for (const button of buttons) {
            if (button.oneLineWidth > share) return 1;
        }
        return across;
    }
}
