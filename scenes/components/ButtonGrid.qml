import QtQuick

// Buttons of equal width: side by side where every label fits on one line in its share
// of the row, else one above another. The buttons take `buttonWidth`.
Grid {
    id: grid
    // The buttons among the children (a Repeater is a child too).
    readonly property var buttons: {
        var list = [];
        for (var i = 0; i < children.length; ++i)
            if (children[i].oneLineWidth !== undefined) list.push(children[i]);
        return list;
    }
    readonly property real buttonWidth: (width - (columns - 1) * spacing) / columns

    columns: {
        var across = Math.max(1, buttons.length);
        var share = (width - (across - 1) * spacing) / across;
        for (var i = 0; i < buttons.length; ++i)
            if (buttons[i].oneLineWidth > share) return 1;
        return across;
    }
}
